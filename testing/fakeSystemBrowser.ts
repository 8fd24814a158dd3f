// The desktop's default handler for web and mail addresses in a test's own
// XDG folders: a script that writes down each address it was asked to open
// (in `{home}/opened.txt`) and, when asked to, follows it with curl the way a
// browser would follow a sign-in's redirects.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export interface FakeSystemBrowserFolders {
  home: string;
  XDG_DATA_HOME: string;
  XDG_CONFIG_HOME: string;
}

/** Installs the handler and returns the file that lists the opened addresses. */
export function installFakeSystemBrowser(folders: FakeSystemBrowserFolders, options: { follow?: boolean } = {}): string {
  const opened = join(folders.home, 'opened.txt');
  const applications = join(folders.XDG_DATA_HOME, 'applications');
  mkdirSync(applications, { recursive: true });
  mkdirSync(folders.XDG_CONFIG_HOME, { recursive: true });
  const script = join(folders.home, 'fake-browser.sh');
  const follow = options.follow ? 'exec curl -s -L --max-time 30 -o /dev/null "$1"\n' : '';
  writeFileSync(script, `#!/bin/sh\necho "$1" >> '${opened}'\n${follow}`, { mode: 0o755 });
  writeFileSync(
    join(applications, 'fake-browser.desktop'),
    `[Desktop Entry]\nType=Application\nName=Fake browser\nExec=${script} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;\n`,
  );
  writeFileSync(
    join(folders.XDG_CONFIG_HOME, 'mimeapps.list'),
    '[Default Applications]\nx-scheme-handler/http=fake-browser.desktop\nx-scheme-handler/https=fake-browser.desktop\nx-scheme-handler/mailto=fake-browser.desktop\n',
  );
  return opened;
}
