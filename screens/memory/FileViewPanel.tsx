// A file view: a memory file or a composed view, read as plain text or edited
// in place; MEMORY.md in reading mode is the memory list.
import { useEffect, useRef } from 'preact/hooks';
import { MEMORY_FILE } from '../../services/memory/memory';
import { EMPTY_TEXT, emptyFileText } from './areas';
import { memoryListRows } from './memoryEntries';
import type { FileView, MemoryScreenState } from './memoryScreenState';

function MemoryList({ state, text }: { state: MemoryScreenState; text: string }) {
  const { entries, others } = memoryListRows(text);
  return (
    <div class="cv-memory-list" tabIndex={0} aria-label="Remembered items">
      <ul class="cv-memory-entries">
        {entries.map((entry, index) => (
          <li key={`${index}:${entry.line}`} class="cv-memory-entry">
            <div class="cv-memory-entry-body">
              <span class="cv-memory-entry-text">{entry.text}</span>
              {entry.when ? <span class="cv-memory-entry-date">{entry.when}</span> : null}
            </div>
            <button type="button" class="cv-memory-entry-delete" aria-label={`Delete "${entry.text}"`} onClick={() => state.askDelete(entry)}>
              ✕
            </button>
          </li>
        ))}
      </ul>
      {text.trim() === '' ? <p class="cv-memory-other">{EMPTY_TEXT}</p> : null}
      {others.map((line, index) => (
        <p key={index} class="cv-memory-other">
          {line}
        </p>
      ))}
      <button type="button" class="cv-memory-list-add" onClick={state.addFromList}>
        ➕ Add Memory
      </button>
    </div>
  );
}

export function FileViewPanel({ state, view }: { state: MemoryScreenState; view: FileView }) {
  const input = useRef<HTMLTextAreaElement>(null);
  useEffect(() => {
    if (view.editing) input.current?.focus();
  }, [view.editing]);
  return (
    <section class="cv-memory-view" aria-labelledby="cv-memory-file-title">
      <header class="cv-memory-file-header">
        <button type="button" class="cv-memory-link" onClick={state.back}>
          ← Back
        </button>
        <h2 id="cv-memory-file-title" class="cv-memory-file-title">
          {view.name}
        </h2>
        {view.editing ? (
          <button type="button" class="cv-memory-link cv-memory-save" onClick={() => void state.save()}>
            Save
          </button>
        ) : (
          <button type="button" class="cv-memory-link" onClick={state.edit}>
            Edit
          </button>
        )}
      </header>
      {view.editing ? (
        <div class="cv-memory-body">
          <textarea
            ref={input}
            class="cv-memory-input"
            aria-label={`Text of ${view.name}`}
            value={view.text}
            spellcheck={false}
            onInput={(event) => state.setText(event.currentTarget.value)}
          />
        </div>
      ) : view.name === MEMORY_FILE ? (
        <MemoryList state={state} text={view.text} />
      ) : (
        <div class="cv-memory-body" tabIndex={0} aria-label={`Text of ${view.name}`}>
          <pre class="cv-memory-text">{view.text === '' ? emptyFileText(view.name) : view.text}</pre>
        </div>
      )}
    </section>
  );
}
