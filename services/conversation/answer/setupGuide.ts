// The local AI setup guide that the chat shows for "/setup" and requests
// like "install ollama": how to run Ollama and let the app reach it.

export type HostSystem = 'macOS' | 'Windows' | 'Linux';

/**
 * The app's own origin. The guide lets exactly this origin use the model
 * server; a "*" would let every web page in every browser on the machine use
 * the user's local models.
 */
export const APP_ORIGIN = 'corvanta://localhost';

const DOWNLOAD_PAGE = 'https://ollama.com/download';
const INSTALL_SCRIPT = 'https://ollama.com/install.sh';

/** The host system from the platform name the web view reports. */
export function hostSystemOf(platformName: string): HostSystem {
  if (platformName.includes('Mac')) return 'macOS';
  if (platformName.includes('Win')) return 'Windows';
  return 'Linux';
}

/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

const INSTALL: Record<HostSystem, string> = {
  macOS: `\`brew install ollama\` or download from [${DOWNLOAD_PAGE}](${DOWNLOAD_PAGE})`,
  Windows: `Download from [${DOWNLOAD_PAGE}](${DOWNLOAD_PAGE})`,
  Linux: `\`curl -fsSL ${INSTALL_SCRIPT} | sh\``,
};

const ACCESS: Record<HostSystem, string> = {
  macOS: `\`\`\`\nlaunchctl setenv OLLAMA_ORIGINS "${APP_ORIGIN}"\n\`\`\`\nThen restart Ollama app (quit + reopen).`,
  Windows: `Set system environment variable \`OLLAMA_ORIGINS=${APP_ORIGIN}\` and restart Ollama.`,
  Linux: `\`\`\`\nOLLAMA_ORIGINS=${APP_ORIGIN} ollama serve\n\`\`\``,
};

export function setupGuideText(system: HostSystem): string {
  return `# 🖥️ Local AI Setup Guide

**Your platform:** ${system}

## Step 1 — Install Ollama
${INSTALL[system]}

## Step 2 — Download a model
\`\`\`
ollama pull qwen3:8b
\`\`\`
💡 ~5GB download. Other options:
- \`qwen3:30b\` — powerful (20GB RAM)
- \`llama3.1:8b\` — versatile
- \`deepseek-r1:32b\` — great for reasoning

## Step 3 — Enable browser access
${ACCESS[system]}

## Step 4 — Connect
Go to **Settings → ⚡ Connect Your Computer** and tap scan.

---

**🌐 Want to use from another device?**
Find your IP: \`ifconfig | grep inet\` (Mac/Linux) or \`ipconfig\` (Windows)
Then in Settings → Custom Server, enter: \`http://YOUR_IP:11434\`

**Need help?** Just tell me:
- "which model should I use?"
- "I have 16GB RAM, what fits?"
- "how to connect from my phone?"`;
}
