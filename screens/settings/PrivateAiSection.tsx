// "🔒 Private AI": connects the assistant to an AI server the user runs,
// found on this computer or at an address the user types.
import { useEffect, useMemo } from 'preact/hooks';
import { failureText } from '../../platform/failure';
import { showAlert } from '../ui/dialogs';
import { Field, Hint, Section } from './parts';
import {
  connectComputer,
  connectCustom,
  createPrivateAiState,
  disconnect,
  loadPrivateAi,
  SETUP_GUIDE,
  testConnection,
  typeKey,
  type ConfirmFound,
  type PrivateAiState,
} from './privateAiState';
import { SetupGuide } from './SetupGuide';
import './privateAi.css';

function statusTone(status: string): string {
  if (status.startsWith('✅')) return 'cv-pai-status cv-pai-ok';
  if (status.startsWith('❌')) return 'cv-pai-status cv-pai-failed';
  return 'cv-pai-status';
}

function ConnectedCard({ state }: { state: PrivateAiState }) {
  const leave = () => void disconnect(state).catch((error: unknown) => showAlert('Error', failureText(error)));
  return (
    <div class="cv-pai-connected" role="group" aria-labelledby="cv-pai-connected-title">
      <div class="cv-pai-header">
        <h3 id="cv-pai-connected-title" class="cv-pai-connected-title">
          {state.kind.value === 'local' ? '⚡ Your Computer' : '🔗 Custom Server'}
        </h3>
        <span class="cv-pai-badge">● Online</span>
      </div>
      <p class="cv-pai-address">{state.address.value}</p>
      <p class="cv-pai-model">Models:</p>
      <ul class="cv-pai-models">
        {state.models.value.map((model, index) => (
          <li key={`${index}-${model}`} class="cv-pai-model">
            • {model}
          </li>
        ))}
      </ul>
      <div class="cv-pai-actions">
        <button type="button" class="cv-pai-action" disabled={state.testing.value} onClick={() => void testConnection(state)}>
          🔄 Refresh
        </button>
        <button type="button" class="cv-pai-action cv-pai-disconnect" onClick={leave}>
          Disconnect
        </button>
      </div>
    </div>
  );
}

/** The found server's name and address in a confirmation; Escape and "Cancel" connect nothing. */
export const confirmFound: ConfirmFound = (found) =>
  new Promise((resolve) => {
    const count = found.models.length;
    showAlert(
      `Connect to ${found.name}?`,
      `Found ${found.name} at ${found.url} with ${count} model${count > 1 ? 's' : ''}.\n\nYour chats will be sent to this address.`,
      [
        { text: 'Cancel', style: 'cancel', onPress: () => resolve(false) },
        { text: 'Connect', onPress: () => resolve(true) },
      ],
    );
  });

function ConnectCard({ state }: { state: PrivateAiState }) {
  const scanning = state.scanning.value;
  const status = state.status.value;
  return (
    <>
      <button type="button" class="cv-pai-connect" disabled={scanning} onClick={() => void connectComputer(state, confirmFound)}>
        <span class="cv-pai-connect-text">
          <span class="cv-pai-connect-title">⚡ Connect Your Computer</span>
          <span class="cv-pai-connect-subtitle">{scanning ? 'Scanning...' : 'Auto-detect Ollama, LM Studio, etc. Free.'}</span>
        </span>
        <span class="cv-pai-arrow" aria-hidden="true">
          {scanning ? '🔄' : '→'}
        </span>
      </button>
      {status === SETUP_GUIDE ? (
        <SetupGuide />
      ) : status ? (
        <p class={statusTone(status)} role="status">
          {status}
        </p>
      ) : null}
    </>
  );
}

function CustomPanel({ state }: { state: PrivateAiState }) {
  const testing = state.testing.value;
  return (
    <div id="cv-pai-custom" class="cv-pai-custom">
      <p class="cv-pai-custom-intro">Connect to any OpenAI-compatible server (vLLM, text-generation-webui, custom endpoint).</p>
      <Field
        id="cv-pai-url"
        label="Server URL"
        placeholder="http://192.168.1.100:11434"
        value={state.address.value}
        onInput={(value) => (state.address.value = value)}
        masked={false}
      />
      <Field
        id="cv-pai-key"
        label="API Key (optional)"
        placeholder="sk-... or leave empty"
        value={state.key.value}
        onInput={(value) => typeKey(state, value)}
      />
      <button type="button" class="cv-button cv-button-accent cv-pai-test" disabled={testing} onClick={() => void connectCustom(state)}>
        {testing ? '🔄 Testing...' : '🔗 Test & Connect'}
      </button>
    </div>
  );
}

export function PrivateAiSection() {
  const state = useMemo(createPrivateAiState, []);
  useEffect(() => {
    loadPrivateAi(state).catch((error: unknown) => console.warn('[PrivateServer] Settings not read:', failureText(error)));
  }, [state]);
  const showConnected = state.connected.value && state.models.value.length > 0;
  const open = state.panelOpen.value;
  return (
    <Section title="🔒 Private AI">
      <Hint>Run AI on your own hardware. Your data never touches our servers.</Hint>
      {showConnected ? <ConnectedCard state={state} /> : <ConnectCard state={state} />}
      <div>
        <button
          type="button"
          class="cv-link"
          aria-expanded={open}
          aria-controls="cv-pai-custom"
          onClick={() => (state.panelOpen.value = !open)}
        >
          {open ? '▼ Hide Custom Server' : '⚙️ Advanced: Connect custom server'}
        </button>
      </div>
      {open ? <CustomPanel state={state} /> : null}
    </Section>
  );
}
