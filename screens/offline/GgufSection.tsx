// The in-app models: a card per model the shell knows (the catalogue and the
// files the user added), "Add a model file…", whether the runtime can use
// threads here, and a short test of the loaded model with a Stop.
import { useEffect, useMemo, useState } from 'preact/hooks';
import { failureText } from '../../platform/failure';
import { chatWithGgufModel, loadedModel, loadingModel, modelProblem, unloadGgufModel } from '../../services/conversation/ggufModel';
import { threadPlan } from '../../services/conversation/ggufRuntime';
import { addModel, cancelDownload, deleteModel, downloads, listProblem, loadModelFile, modelList, refreshModels, startDownload } from '../../services/conversation/modelLibrary';
import { showAlert } from '../ui/dialogs';
import { GgufModelCard } from './GgufModelCard';
import { threadText } from './modelCardText';

const TEST_QUESTION = 'Say hello in one short sentence.';

function confirmDelete(name: string, onDelete: () => void): void {
  showAlert(`Delete ${name}?`, 'The model file is removed from this computer. You can download it again later.', [
    { text: 'Cancel', style: 'cancel' },
    { text: 'Delete', style: 'destructive', onPress: onDelete },
  ]);
}

function ModelTest({ name }: { name: string }) {
  const [answer, setAnswer] = useState('');
  const [stop, setStop] = useState<AbortController | null>(null);
  const run = async () => {
    const controller = new AbortController();
    setStop(controller);
    setAnswer('');
    try {
      const text = await chatWithGgufModel([{ role: 'user', content: TEST_QUESTION }], setAnswer, controller.signal);
      setAnswer(text.trim() === '' ? '(no answer)' : text);
    } catch (error) {
      setAnswer(`Error: ${failureText(error)}`);
    } finally {
      setStop(null);
    }
  };
  useEffect(() => void run(), []);
  return (
    <section class="cv-offline-card" aria-label={`Test of ${name}`}>
      <p class="cv-offline-hint">
        {name}: “{TEST_QUESTION}”
      </p>
      <div class="cv-offline-answer" role="status" aria-label="Test answer">
        {answer || '⏳ Generating...'}
      </div>
      {stop && (
        <button type="button" class="cv-offline-unload" onClick={() => stop.abort()}>
          Stop
        </button>
      )}
    </section>
  );
}

export function GgufSection() {
  useEffect(() => void refreshModels(), []);
  const [testing, setTesting] = useState(0);
  const list = modelList.value;
  const loaded = loadedModel.value;
  // Tried once: the probe makes a shared memory.
  const plan = useMemo(() => threadPlan(), []);
  const problem = modelProblem.value;
  return (
    <section class="cv-gguf" aria-labelledby="cv-gguf-title">
      <h2 id="cv-gguf-title" class="cv-offline-heading">
        Private models on this computer
      </h2>
      <p class="cv-offline-hint cv-gguf-threads">{threadText(plan, loaded?.threads)}</p>
      {listProblem.value && <p class="cv-offline-error">❌ {listProblem.value}</p>}
      <ul class="cv-offline-models">
        {list?.models.map((entry) => (
          <GgufModelCard
            key={entry.id}
            entry={entry}
            download={downloads.value[entry.id]}
            loadedId={loaded?.id ?? null}
            loadingId={loadingModel.value}
            problem={problem?.id === entry.id ? problem.message : null}
            actions={{
              download: () => void startDownload(entry.id),
              cancel: () => cancelDownload(entry.id),
              load: () => void loadModelFile(entry.id),
              test: () => setTesting((n) => n + 1),
              unload: () => void unloadGgufModel(),
              remove: () => confirmDelete(entry.name, () => void deleteModel(entry.id)),
            }}
          />
        ))}
      </ul>
      {loaded && testing > 0 && <ModelTest key={testing} name={loaded.name} />}
      <button type="button" class="cv-offline-button cv-gguf-add" onClick={() => void addModel()}>
        Add a model file…
      </button>
      {list && list.folder !== '' && <p class="cv-offline-hint">Model files live in {list.folder}.</p>}
    </section>
  );
}
