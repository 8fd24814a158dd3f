// "📊 Usage Today", "📈 Today's Analytics" with the intent chart, and
// "🗂️ Knowledge Graph": what the screen read when it was created.
import type { RawLogStats } from '../../storage/sqlite';
import { ENTITY_KINDS, type EntityKind } from '../../services/knowledge/graphModel';
import type { GraphStats } from '../../services/knowledge/knowledgeGraph';
import { Hint, Section } from './parts';
import type { SettingsState } from './settingsState';

const INTENT_ICONS: Record<string, string> = {
  question: '❓',
  search: '🔍',
  reminder: '⏰',
  calendar: '📅',
  memory: '🧠',
  coding: '💻',
  translate: '🌐',
  briefing: '📊',
  general: '💬',
};

/** The chart's rows: highest count first, at most six, each with its share of the highest. */
export function intentRows(counts: Record<string, number>): { intent: string; icon: string; count: number; percent: number }[] {
  const sorted = Object.entries(counts)
    .sort((a, b) => b[1] - a[1])
    .slice(0, 6);
  const highest = sorted[0]?.[1] ?? 0;
  return sorted.map(([intent, count]) => ({ intent, icon: INTENT_ICONS[intent] ?? '📌', count, percent: highest > 0 ? (count / highest) * 100 : 0 }));
}

export function IntentChart({ counts }: { counts: Record<string, number> }) {
  return (
    <div class="cv-intent-chart">
      <h3 class="cv-intent-title">🎯 What you ask about</h3>
      {intentRows(counts).map((row) => (
        <div key={row.intent} class="cv-intent-row">
          <span class="cv-intent-label">
            {row.icon} {row.intent}
          </span>
          <span class="cv-intent-track" role="img" aria-label={`${row.intent}: ${row.count}`}>
            <span class="cv-intent-fill" style={{ display: 'block', width: `${row.percent}%` }} />
          </span>
          <span class="cv-intent-count">{row.count}</span>
        </div>
      ))}
    </div>
  );
}

export function UsageSection({ state }: { state: SettingsState }) {
  const stats = state.stats.value;
  return (
    <Section title="📊 Usage Today">
      <p class="cv-usage">
        🌐 Online: <strong>{state.onlineCount.value}</strong> queries
      </p>
      {stats ? (
        <p class="cv-usage">
          💬 Total messages: <strong>{stats.messages}</strong> sent, <strong>{stats.aiResponses}</strong> received
        </p>
      ) : null}
      {stats && stats.totalTokens > 0 ? (
        <p class="cv-usage">
          ⚡ Tokens: <strong>{stats.totalTokens.toLocaleString()}</strong>
        </p>
      ) : null}
    </Section>
  );
}

function StatCard({ value, label }: { value: string; label: string }) {
  return (
    <div class="cv-stat-card">
      <div class="cv-stat-value">{value}</div>
      <div class="cv-stat-label">{label}</div>
    </div>
  );
}

export function AnalyticsSection({ stats }: { stats: RawLogStats }) {
  return (
    <Section title="📈 Today's Analytics">
      <div class="cv-stat-cards">
        <StatCard value={String(stats.messages)} label="Messages" />
        <StatCard value={String(stats.totalTokens)} label="Tokens" />
        <StatCard value={`${stats.avgResponseMs}ms`} label="Avg Speed" />
      </div>
      {Object.keys(stats.topIntents).length > 0 ? <IntentChart counts={stats.topIntents} /> : null}
    </Section>
  );
}

export function MemoryFilesSection({ files }: { files: string[] }) {
  return (
    <Section title="🧠 Memory Files">
      {files.length === 0 ? (
        <Hint>No memory files yet. Start chatting!</Hint>
      ) : (
        files.map((name) => (
          <div key={name} class="cv-file-row">
            📄 {name}
          </div>
        ))
      )}
    </Section>
  );
}

const KIND_WORDS: Record<EntityKind, [string, string]> = {
  person: ['person', 'people'],
  place: ['place', 'places'],
  project: ['project', 'projects'],
  tool: ['tool', 'tools'],
};

/** "2 people · 1 place": the count of each kind the graph holds, in a fixed order. */
export function kindsLine(types: Partial<Record<EntityKind, number>>): string {
  return ENTITY_KINDS.filter((kind) => (types[kind] ?? 0) > 0)
    .map((kind) => `${types[kind]} ${KIND_WORDS[kind][types[kind] === 1 ? 0 : 1]}`)
    .join(' · ');
}

export function GraphSection({ entities, relations, types }: GraphStats) {
  const kinds = kindsLine(types);
  return (
    <Section title="🗂️ Knowledge Graph">
      <Hint>
        {entities} entities · {relations} connections
      </Hint>
      {kinds ? <Hint>{kinds}</Hint> : null}
      <Hint>Entities are auto-extracted from your conversations.</Hint>
    </Section>
  );
}
