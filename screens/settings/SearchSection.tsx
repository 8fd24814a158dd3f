// "🔍 Search Conversations": today's activity log, first 20 results.
import { useState } from 'preact/hooks';
import { localTimeOfDay } from '../../platform/clock';
import { searchRaw, type RawSearchResult } from '../../services/memory/rawDigest';
import { Hint, Section } from './parts';

export function SearchSection() {
  const [text, setText] = useState('');
  const [results, setResults] = useState<RawSearchResult[]>([]);
  const search = async () => {
    if (text.trim() === '') return;
    try {
      setResults((await searchRaw(text)).slice(0, 20));
    } catch (error) {
      console.warn('[Settings] Search failed:', error);
      setResults([]);
    }
  };
  return (
    <Section title="🔍 Search Conversations">
      <Hint>Search through today's raw logs</Hint>
      <form
        class="cv-search-row"
        role="search"
        onSubmit={(event) => {
          event.preventDefault();
          void search();
        }}
      >
        <input
          class="cv-input"
          type="search"
          enterKeyHint="search"
          aria-label="Search today's raw logs"
          placeholder="что я спрашивал про..."
          value={text}
          onInput={(event) => setText(event.currentTarget.value)}
        />
        <button type="submit" class="cv-button cv-button-accent" aria-label="Search">
          🔍
        </button>
      </form>
      {results.map((result, index) => {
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
