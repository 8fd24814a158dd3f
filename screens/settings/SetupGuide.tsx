// The short setup guide shown when no local AI server answered the probe.
// Its "enable browser access" command names this app's own origin, never
// "*": a wildcard would let every web page the user visits use their server.
import { APP_ORIGIN, webViewPlatformName } from '../../services/conversation/answer/setupGuide';

/** Where Ollama is downloaded; opened in the system browser. */
export const OLLAMA_DOWNLOAD = 'https://ollama.com/download';

/** The command and note of step 3, for this platform and this app's origin. */
export function originsStep(mac: boolean, origin: string): { command: string; note: string } {
  return mac
    ? { command: `launchctl setenv OLLAMA_ORIGINS "${origin}"`, note: 'Then restart Ollama app. One-time setup.' }
    : { command: `OLLAMA_ORIGINS=${origin} ollama serve`, note: 'Run this instead of plain "ollama serve".' };
}

const RECOMMENDED: [string, string][] = [
  ['qwen3:8b', ' — fast, 5GB RAM'],
  ['qwen3:30b', ' — powerful, 20GB RAM'],
  ['llama3.1:8b', ' — versatile, 5GB RAM'],
];

export function SetupGuide() {
  const step3 = originsStep(webViewPlatformName().includes('Mac'), APP_ORIGIN);
  return (
    <div class="cv-pai-guide" role="region" aria-labelledby="cv-pai-guide-title">
      <h3 id="cv-pai-guide-title" class="cv-pai-guide-title">
        📋 Quick Setup (2 minutes)
      </h3>
      <p class="cv-pai-guide-intro">No local AI detected. Here's how to set it up:</p>
      <h4 class="cv-pai-step">Step 1 — Install Ollama</h4>
      <a class="cv-pai-download" href={OLLAMA_DOWNLOAD} target="_blank" rel="noopener noreferrer">
        → ollama.com/download
      </a>
      <h4 class="cv-pai-step">Step 2 — Download a model</h4>
      <code class="cv-pai-command">ollama pull qwen3:8b</code>
      <h4 class="cv-pai-step">Step 3 — Enable browser access</h4>
      <code class="cv-pai-command">{step3.command}</code>
      <p class="cv-pai-note">{step3.note}</p>
      <h4 class="cv-pai-step">Step 4 — Tap "Connect Your Computer" again</h4>
      <p class="cv-pai-note">We'll auto-detect your models.</p>
      <div class="cv-pai-recommended">
        <p class="cv-pai-recommended-title">💡 Recommended models for your hardware:</p>
        {RECOMMENDED.map(([model, note]) => (
          <p key={model} class="cv-pai-recommended-line">
            • <strong>{model}</strong>
            {note}
          </p>
        ))}
        <p class="cv-pai-recommended-line">
          🤖 Or ask in chat: <span class="cv-pai-accent">"help me set up local AI"</span>
        </p>
      </div>
    </div>
  );
}
