// "🔍 Search Conversations": the activity log, today's entries or (when the
// user includes older days) every entry it keeps; the first 20 results, best
// first.
import { useState } from 'preact/hooks';
import { localTimeOfDay } from '../../platform/clock';
import { RAWLOG_CAP } from '../../storage/sqlite';
import { searchRaw, type RawSearchResult, type RawSearchScope } from '../../services/memory/rawDigest';
import { Hint, Section, Switch } from './parts';

const HINTS: Record<RawSearchScope, string> = {
  today: "Search through today's raw logs",
  all: `Search through all kept raw logs (the newest ${RAWLOG_CAP} entries, older days included)`,
};

export function SearchSection() {
  const [text, setText] = useState('');
  const [scope, setScope] = useState<RawSearchScope>('today');
  // null until a search has run, so "No results" is said only after one.
  const [results, setResults] = useState<RawSearchResult[] | null>(null);
  const search = async (query: string, within: RawSearchScope) => {
    if (query.trim() === '') return;
    try {
      setResults((await searchRaw(query, within)).slice(0, 20));
    } catch (error) {
      console.warn('[Settings] Search failed:', error);
      setResults([]);
    }
  };
  return (
    <Section title="🔍 Search Conversations">
      <Hint>{HINTS[scope]}</Hint>
      <form
        class="cv-search-row"
        role="search"
        onSubmit={(event) => {
          event.preventDefault();
          void search(text, scope);
        }}
      >
        <input
          class="cv-input"
          type="search"
          enterKeyHint="search"
          aria-label={scope === 'today' ? "Search today's raw logs" : 'Search all kept raw logs'}
          placeholder="что я спрашивал про..."
          value={text}
          onInput={(event) => setText(event.currentTarget.value)}
        />
        <button type="submit" class="cv-button cv-button-accent" aria-label="Search">
          🔍
        </button>
      </form>
      <Switch
        label="Include older days"
        checked={scope === 'all'}
        onChange={(older) => {
          const next = older ? 'all' : 'today';
          setScope(next);
          // A search already shown follows the new scope at once.
          if (results !== null) void search(text, next);
        }}
      />
      {results !== null && results.length === 0 && (
        <p class="cv-hint" role="status">
          {scope === 'today' ? "No results in today's raw logs" : 'No results'}
        </p>
      )}
      {results?.map((result, index) => {
        const user = result.type === 'user';
        const time = new Date(result.ts);
        return (
          <div key={index} class="cv-result">
            <span class="cv-result-time" style={{ color: user ? '#10b981' : '#9ca3af' }}>
              {user ? '👤' : '🤖'} {Number.isNaN(time.getTime()) ? '' : localTimeOfDay(time)}
            </span>
            <p class="cv-result-content">{result.content.slice(0, 150)}</p>
          </div>
        );
      })}
    </Section>
  );
}
