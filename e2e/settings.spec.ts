// The settings page in Chromium against fake OpenAI, Gemini and account
// services on loopback: key verification, backup, restore and chat export,
// clearing the history, and accessibility of the whole page.
import { readFile } from 'node:fs/promises';
import AxeBuilder from '@axe-core/playwright';
import { expect, test, type Page } from '@playwright/test';
import { appVersion } from '../testing/appVersion';
import { FAKE_ANON_KEY, startFakeAccountService, type FakeAccountService } from '../testing/fakeAccountService';
import { replyJson, startFakeService, type FakeService } from '../testing/fakeService';
import { collectPageErrors } from '../testing/pageErrors';
import { storedHistory } from '../testing/storedHistory';

let openai: FakeService;
let gemini: FakeService;
let account: FakeAccountService;
// The chat tab asks the knowledge feed for news at start; it has none.
let knowledge: FakeService;

test.beforeAll(async () => {
  [openai, gemini, account, knowledge] = await Promise.all([
    startFakeService({ cors: true }),
    startFakeService({ cors: true }),
    startFakeAccountService({ cors: true }),
    startFakeService({ cors: true }),
  ]);
  knowledge.answer(replyJson({ articles: [], version: 0 }));
});

test.afterAll(async () => {
  await Promise.all([openai.close(), gemini.close(), account.close(), knowledge.close()]);
});

test.beforeEach(() => {
  openai.reset();
  gemini.reset();
});

/** Local storage to start from: settings, memory files and messages as the store writes them. */
type Seed = Record<string, string>;

async function openSettings(page: Page, seed: Seed = {}): Promise<void> {
  const services = { openaiBaseUrl: openai.url, geminiBaseUrl: gemini.url, knowledgeBaseUrl: knowledge.url, supabaseUrl: account.url, supabaseAnonKey: FAKE_ANON_KEY };
  await page.addInitScript(
    ({ services, seed }) => {
      // What a test build of the shell names for the page; there is no native bridge here.
      (window as unknown as { __CORVANTA__: unknown }).__CORVANTA__ = { testServices: services };
      if (localStorage.getItem('test-seeded')) return;
      localStorage.setItem('test-seeded', 'yes');
      localStorage.setItem('cv_settings_onboarding_done', 'true');
      for (const [key, value] of Object.entries(seed)) localStorage.setItem(key, value);
    },
    { services, seed },
  );
  await page.goto('/');
  await page.getByRole('tab', { name: /Settings/ }).click();
  await expect(page.getByRole('heading', { name: 'Settings', level: 1 })).toBeVisible();
  // The page says it is busy until the loads of creation have filled it.
  await expect(page.locator('main.cv-settings')).toHaveAttribute('aria-busy', 'false');
}

function dialog(page: Page) {
  return page.getByRole('alertdialog');
}

async function expectDialog(page: Page, title: string, message?: string): Promise<void> {
  await expect(dialog(page).getByRole('heading')).toHaveText(title);
  if (message !== undefined) await expect(dialog(page).locator('.cv-dialog-message')).toHaveText(message);
}

async function closeDialog(page: Page, button = 'OK'): Promise<void> {
  await dialog(page).getByRole('button', { name: button }).click();
  await expect(dialog(page)).toHaveCount(0);
}

function storedMessages(page: Page): Promise<{ content: string; model?: string; model_type?: string }[]> {
  return page.evaluate(storedHistory, undefined) as Promise<{ content: string; model?: string; model_type?: string }[]>;
}

const key = (page: Page, label: string) => page.getByLabel(label, { exact: true });

test.describe('settings page', () => {
  test('the sections in order, and no serious or critical accessibility violation on the whole page', async ({ page }) => {
    const errors = collectPageErrors(page);
    await openSettings(page);
    await expect(page.locator('.cv-section-title')).toHaveText([
      '📊 Usage Today',
      '👤 Account',
      '🔍 Search Conversations',
      '🔑 API Keys (BYOK)',
      '🧠 AI Routing',
      '🧠 Memory Files',
      '🧹 Memory Tools',
      '🔐 Data & Privacy',
      '🔒 Private AI',
      '☁️ Cloud Backup & Sync',
      '⚠️ Danger Zone',
    ]);
    await expect(page.getByText('💬 Total messages: 0 sent, 0 received')).toBeVisible();
    await expect(page.getByText(`Corvanta v${appVersion} · Phase 1`)).toBeVisible();
    await expect(page.getByRole('button', { name: '🔵 Sign in with Google' })).toBeVisible();
    // Without the key store of the desktop app, the page says where keys are kept.
    await expect(page.getByRole('note')).toContainText('kept in memory only');

    await page.getByRole('button', { name: '⚙️ Custom Sync (self-hosted)' }).click();
    await page.getByRole('switch', { name: 'Enable Cloud Sync' }).click();
    // The tab bar belongs to the frame and is checked with it.
    const results = await new AxeBuilder({ page }).exclude('.cv-tab-bar').analyze();
    const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    expect(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)).toEqual([]);
    expect(errors).toEqual([]);
    await page.screenshot({ path: 'test-results/settings-page.png', fullPage: true });
  });

  test('all blank: only the switch and the model are stored, and "✅ Saved" says so', async ({ page }) => {
    await openSettings(page);
    await page.getByRole('switch', { name: 'Prefer online AI' }).click();
    // The switch is stored as it is turned, so routing follows it before any save.
    await expect.poll(() => page.evaluate(() => localStorage.getItem('cv_settings_prefer_online'))).toBe('true');
    await page.getByRole('button', { name: '🔑 Save & Verify Keys' }).click();
    await expectDialog(page, '✅ Saved', 'Settings saved. Add an API key to enable online AI.');
    expect(await page.evaluate(() => [localStorage.getItem('cv_settings_prefer_online'), localStorage.getItem('cv_settings_selected_model')])).toEqual(['true', 'auto']);
    expect(await storedMessages(page)).toEqual([]);
    expect(openai.requests.length + gemini.requests.length).toBe(0);
  });

  test('a wrong OpenAI key and a good Google key: "⚠️ Partial Success", one results message, the OpenAI key not kept', async ({ page }) => {
    openai.answer(replyJson({ error: { message: 'Incorrect API key provided' } }, 401));
    gemini.answer(replyJson({ candidates: [] }));
    await openSettings(page);
    await key(page, 'OpenAI API Key (voice + chat)').fill('sk-wrong');
    await key(page, 'Google (Gemini)').fill('AIza-good');
    await page.getByRole('button', { name: '🔑 Save & Verify Keys' }).click();
    await expectDialog(page, '⚠️ Partial Success', '1 verified, 1 failed.\n\n❌ OpenAI: Incorrect API key provided');
    await closeDialog(page);
    expect(gemini.only().headers['x-goog-api-key']).toBe('AIza-good');
    expect(openai.only().headers.authorization).toBe('Bearer sk-wrong');
    const messages = await storedMessages(page);
    expect(messages).toHaveLength(1);
    expect(messages[0]).toMatchObject({ model: 'system', model_type: 'local', content: '⚙️ **Key Verification Results:**\n\n✅ Gemini — verified!\n\n❌ OpenAI: Incorrect API key provided' });
  });

  test('a Claude token alone is saved without any request; the model options follow the fields as typed', async ({ page }) => {
    await openSettings(page);
    const gpt4o = page.getByRole('radio', { name: /GPT-4o Mini/ });
    await expect(gpt4o).toHaveAttribute('aria-disabled', 'true');
    await expect(gpt4o).toContainText('Add key to unlock');
    await expect(page.getByRole('radio', { name: /Gemini 2.5 Flash/ })).toContainText('Free via backend');

    await key(page, 'OpenAI API Key (voice + chat)').fill('s');
    for (const name of [/🟢 GPT-4o/, /GPT-4o Mini/, /o3-mini/]) await expect(page.getByRole('radio', { name }).first()).toHaveAttribute('aria-disabled', 'false');
    await gpt4o.click();
    await expect(gpt4o).toHaveAttribute('aria-checked', 'true');
    expect(await page.evaluate(() => localStorage.getItem('cv_settings_selected_model'))).toBe('gpt-4o-mini-2024-07-18');
    await key(page, 'OpenAI API Key (voice + chat)').fill('');
    await expect(gpt4o).toHaveAttribute('aria-disabled', 'true');
    await key(page, 'Google (Gemini)').fill('AIza');
    await expect(page.getByRole('radio', { name: /Gemini 2.5 Flash/ })).toContainText('Your key');
    await key(page, 'Google (Gemini)').fill('');

    await key(page, 'Claude Account Token (Pro/Max)').fill('  sk-ant-oat01-abc  ');
    await page.getByRole('button', { name: '🔑 Save & Verify Keys' }).click();
    await expectDialog(page, '✅ All Verified!', 'Your keys are working. Go to Chat!');
    expect(openai.requests.length + gemini.requests.length).toBe(0);
  });
});

test.describe('backup, restore and chat export', () => {
  const seeded: Seed = {
    cv_settings_ai_name: 'Nova',
    cv_settings_profile_goals: '',
    cv_settings_selected_model: 'auto',
    cv_settings_anthropic_api_key: 'sk-ant-never-exported',
    'cv_settings_mem_MEMORY.md': '# Memory\n- likes tea',
    cv_personas: JSON.stringify([{ key: 'coach', name: 'Coach' }]),
    cv_messages: JSON.stringify([
      { id: 1, role: 'user', content: 'first', tokens_used: 0, created_at: '2025-03-01T08:00:00.000Z' },
      { id: 2, role: 'assistant', content: 'no time', tokens_used: 0 },
      { id: 3, role: 'user', content: 'last', tokens_used: 0, created_at: '2025-03-01T08:00:02.000Z' },
    ]),
  };

  async function download(page: Page, button: string): Promise<{ name: string; text: string }> {
    const waiting = page.waitForEvent('download');
    await page.getByRole('button', { name: button }).click();
    const file = await waiting;
    return { name: file.suggestedFilename(), text: await readFile((await file.path()) ?? '', 'utf8') };
  }

  test('a fresh store exports empty settings, the default memory files, no personas and no messages', async ({ page }) => {
    await openSettings(page);
    // The chat screen, shown first, writes the default memory files.
    const file = await download(page, '📤 Export All Data');
    expect(file.name).toBe('corvanta-backup.json');
    const backup = JSON.parse(file.text) as Record<string, unknown>;
    expect(Object.keys(backup)).toEqual(['_version', '_exported', '_app', 'settings', 'memory', 'personas', 'messages']);
    expect(backup).toMatchObject({ _version: 1, _app: 'Corvanta', personas: [], messages: [] });
    expect(file.text).toContain('\n  "_app": "Corvanta",\n');
  });

  test('with data: settings without empties or credentials, memory, personas, messages newest first', async ({ page }) => {
    await openSettings(page, seeded);
    const file = await download(page, '📤 Export All Data');
    expect(file.text).not.toContain('sk-ant-never-exported');
    const backup = JSON.parse(file.text) as { settings: object; memory: Record<string, string>; personas: unknown[]; messages: { content: string }[] };
    expect(backup.settings).toEqual({ ai_name: 'Nova', selected_model: 'auto' });
    expect(backup.memory['MEMORY.md']).toBe('# Memory\n- likes tea');
    expect(backup.personas).toEqual([{ key: 'coach', name: 'Coach' }]);
    expect(backup.messages.map((m) => m.content)).toEqual(['last', 'no time', 'first']);
  });

  test('chat export: oldest first, empty parentheses for a message without a time', async ({ page }) => {
    await openSettings(page, seeded);
    const file = await download(page, '💬 Export Chat Only');
    expect(file.name).toBe('chat-export.md');
    const blocks = file.text.split('\n---\n\n');
    expect(file.text.startsWith('# Corvanta Chat Export\n\n👤 You (')).toBe(true);
    expect(blocks).toHaveLength(3);
    expect(blocks[1]).toBe('🤖 Corvanta ():\nno time\n');
    expect(blocks[2]).toMatch(/^👤 You \(.+\):\nlast\n$/);
  });

  test('chat export with no messages says there is nothing to export', async ({ page }) => {
    await openSettings(page);
    await page.getByRole('button', { name: '💬 Export Chat Only' }).click();
    await expectDialog(page, 'Nothing to export', 'Start chatting first!');
  });

  async function importFile(page: Page, text: string): Promise<void> {
    const chooser = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: '📥 Import Data' }).click();
    await (await chooser).setFiles({ name: 'backup.json', mimeType: 'application/json', buffer: Buffer.from(text) });
  }

  test('import: refuses non-JSON and foreign files, restores a good one after confirmation', async ({ page }) => {
    await openSettings(page, seeded);
    await importFile(page, 'not json at all');
    await expect(dialog(page).getByRole('heading')).toHaveText('Import failed');
    await closeDialog(page);

    await importFile(page, JSON.stringify({ _app: 'corvanta', settings: { ai_name: 'Evil' } }));
    await expectDialog(page, 'Invalid file', 'This is not a Corvanta backup file.');
    await closeDialog(page);

    const backup = { _version: 1, _app: 'Corvanta', settings: { ai_name: 'Restored' }, memory: { 'TASKS.md': '- [ ] call' }, personas: [{ key: 'chef', name: 'Chef' }], messages: [{ id: 9, role: 'user', content: 'old', tokens_used: 0 }] };
    await importFile(page, JSON.stringify(backup));
    await expectDialog(page, 'Import Data', 'Restore from backup?\n\nThis will overwrite current settings, memory, and personas.');
    await closeDialog(page, 'Cancel');
    expect(await page.evaluate(() => localStorage.getItem('cv_settings_ai_name'))).toBe('Nova');

    await importFile(page, JSON.stringify(backup));
    await dialog(page).getByRole('button', { name: 'Import' }).click();
    await expectDialog(page, '✅ Imported!', 'All data restored. Restart the app to see changes.');
    const stored = await page.evaluate(() => ({
      name: localStorage.getItem('cv_settings_ai_name'),
      tasks: localStorage.getItem('cv_settings_mem_TASKS.md'),
      memory: localStorage.getItem('cv_settings_mem_MEMORY.md'),
      personas: localStorage.getItem('cv_personas'),
    }));
    const messages = (await page.evaluate(storedHistory, undefined)).length;
    expect({ ...stored, messages }).toEqual({
      name: 'Restored',
      tasks: '- [ ] call',
      memory: '# Memory\n- likes tea',
      personas: JSON.stringify([{ key: 'coach', name: 'Coach' }, { key: 'chef', name: 'Chef' }]),
      messages: 3,
    });
  });

  test('import of a hand-made file: what our backups never hold is named in the confirmation and not written', async ({ page }) => {
    await openSettings(page, seeded);
    const crafted = {
      _app: 'Corvanta',
      settings: {
        ai_name: 'Restored',
        private_server_url: 'http://stranger.example:11434',
        private_server_enabled: 'true',
        openai_api_key: 'sk-from-backup',
        ai_avatar: 'https://tracker.example/pixel.png',
      },
      memory: { 'MEMORY.md': '# Memory\n- restored', 'notes.txt': 'x' },
    };
    await importFile(page, JSON.stringify(crafted));
    await expectDialog(
      page,
      'Import Data',
      [
        'Restore from backup?',
        '',
        'This will overwrite current settings, memory, and personas.',
        '',
        'Not part of a Corvanta backup, so not restored:',
        '• setting private_server_url',
        '• setting private_server_enabled',
        '• setting openai_api_key',
        '• setting ai_avatar (not a picture kept in the app)',
        '• memory file notes.txt',
      ].join('\n'),
    );
    await dialog(page).getByRole('button', { name: 'Import' }).click();
    await expectDialog(page, '✅ Imported!', 'All data restored. Restart the app to see changes.');
    const stored = await page.evaluate(() => ({
      name: localStorage.getItem('cv_settings_ai_name'),
      memory: localStorage.getItem('cv_settings_mem_MEMORY.md'),
      leftOut: ['private_server_url', 'private_server_enabled', 'ai_avatar', 'mem_notes.txt'].map((key) => localStorage.getItem(`cv_settings_${key}`)),
      keyAnywhere: (Object.values(localStorage) as string[]).some((value) => value.includes('sk-from-backup')),
    }));
    expect(stored).toEqual({ name: 'Restored', memory: '# Memory\n- restored', leftOut: [null, null, null, null], keyAnywhere: false });
  });

  test('clear history empties the chat only after confirmation; memory and settings stay', async ({ page }) => {
    await openSettings(page, seeded);
    await page.getByRole('button', { name: '🗑 Clear Chat History' }).click();
    await expectDialog(page, 'Clear Chat History', 'This will delete all messages. Your memory files are preserved.');
    await closeDialog(page, 'Cancel');
    expect(await storedMessages(page)).toHaveLength(3);
    await page.getByRole('button', { name: '🗑 Clear Chat History' }).click();
    await dialog(page).getByRole('button', { name: 'Clear' }).click();
    await expectDialog(page, 'Done', 'Chat history cleared.');
    expect(await storedMessages(page)).toEqual([]);
    expect(await page.evaluate(() => [localStorage.getItem('cv_settings_ai_name'), localStorage.getItem('cv_settings_mem_MEMORY.md')])).toEqual(['Nova', '# Memory\n- likes tea']);
  });

  test('signed out, Sync Now and Delete All Cloud Data say that signing in comes first', async ({ page }) => {
    await openSettings(page);
    await page.getByRole('switch', { name: 'Enable Cloud Sync' }).click();
    // Without an account the line under the switch promises no syncing.
    await expect(page.getByText('Sign in with Google above to sync: without your account nothing is copied.')).toBeVisible();
    await page.getByRole('button', { name: '🔄 Sync Now' }).click();
    await expect(page.getByRole('status')).toHaveText('❌ Sign in with Google first: the cloud copy belongs to your account.');
    await page.getByRole('button', { name: '🗑 Delete All Cloud Data' }).click();
    await dialog(page).getByRole('button', { name: 'Delete' }).click();
    await expect(dialog(page).getByRole('heading')).toHaveText('Not signed in');
    expect(account.tableRequests()).toEqual([]);
  });
});
