import type { WebGPUState } from './offlineModel';

const TEXTS: Record<WebGPUState, { title: string; hint: string }> = {
  checking: { title: '🔄 Checking WebGPU...', hint: 'Checking...' },
  available: { title: '✅ WebGPU Available', hint: 'Your device can run AI models locally.' },
  unsupported: { title: '❌ WebGPU Not Supported', hint: "Your browser doesn't support WebGPU. Try Chrome 113+ or Edge 113+." },
};

// Without WebGPU the private models run on the CPU; the other way to run a
// model on this machine is a local AI server connected in Settings; the card
// says so and links there.
export function WebGPUCard({ state, onOpenSettings }: { state: WebGPUState; onOpenSettings: () => void }) {
  const { title, hint } = TEXTS[state];
  return (
    <section class="cv-offline-card" aria-labelledby="cv-offline-webgpu">
      <h2 id="cv-offline-webgpu" class="cv-offline-card-title">
        {title}
      </h2>
      <p class="cv-offline-hint">{hint}</p>
      {state === 'unsupported' && (
        <p class="cv-offline-hint">
          The private models above run without it. You can also connect a local AI server:{' '}
          <button type="button" class="cv-offline-link" onClick={onOpenSettings}>
            Settings → "⚡ Connect Your Computer"
          </button>
        </p>
      )}
    </section>
  );
}
