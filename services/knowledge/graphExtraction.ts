// Builds the knowledge graph from the memory files fact extraction and the
// user fill: CONTACTS.md (people), TASKS.md (open tasks) and the entry lines
// of MEMORY.md (preferences, decisions, facts). No model is asked: people
// are the contacts, and places, projects and tools are capitalised names
// after a few plain cue words ("lives in Lisbon", "project Apollo", "using
// Figma"). The same files always give the same graph.
import { GRAPH_LIMITS, type Graph, type GraphEntity, type GraphRelation, type EntityKind } from './graphModel';

export interface GraphSources {
  contacts: string;
  tasks: string;
  memory: string;
}

// A name: one to three words, each starting with a capital letter (any script).
const NAME = String.raw`\p{Lu}[\p{L}\p{N}'’.&+-]*(?:\s+\p{Lu}[\p{L}\p{N}'’.&+-]*){0,2}`;

interface Cue {
  kind: Exclude<EntityKind, 'person'>;
  relation: string;
  pattern: RegExp;
}

// Cue words are matched in any letter case; the name itself must be capitalised.
const CUES: readonly Cue[] = [
  { kind: 'place', relation: 'in', pattern: new RegExp(String.raw`(?<![\p{L}\p{N}])(?:[Ll]ives in|[Ll]iving in|[Bb]ased in|[Mm]oved to|[Bb]orn in|[Ii]n|[Жж]ив[её]т в|[Вв])\s+(${NAME})`, 'gu') },
  { kind: 'project', relation: 'works on', pattern: new RegExp(String.raw`(?<![\p{L}\p{N}])(?:[Pp]roject|[Пп]роект)\s+(${NAME})`, 'gu') },
  // Before "project" only one word: a longer run would take in the sentence's first word too.
  { kind: 'project', relation: 'works on', pattern: new RegExp(String.raw`(?<![\p{L}\p{N}])(\p{Lu}[\p{L}\p{N}-]*)\s+(?:project|проект)(?![\p{L}\p{N}])`, 'gu') },
  { kind: 'tool', relation: 'uses', pattern: new RegExp(String.raw`(?<![\p{L}\p{N}])(?:[Uu]sing|[Uu]ses|[Uu]se|[Vv]ia|[Ии]спольз\p{L}*)\s+(${NAME})`, 'gu') },
];

// Capitalised words after "in" that are times or languages, not places.
const NOT_NAMES = new Set(
  [
    'january', 'february', 'march', 'april', 'may', 'june', 'july', 'august', 'september', 'october', 'november', 'december',
    'monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday', 'sunday',
    'english', 'russian', 'german', 'french', 'spanish', 'chinese', 'japanese', 'i', 'the', 'a', 'an', 'my', 'this', 'that',
  ],
);

function cleanName(raw: string): string | null {
  // A trailing full stop ends the sentence, not the name.
  const words = raw.replace(/[.'’&+-]+$/u, '').trim().split(/\s+/u);
  // "The Apollo" names Apollo.
  while (words.length > 1 && NOT_NAMES.has(words[0]!.toLowerCase())) words.shift();
  const name = words.join(' ');
  if (Array.from(name).length < 2 || name.length > GRAPH_LIMITS.nameLength) return null;
  if (NOT_NAMES.has(name.toLowerCase())) return null;
  return name;
}

function clip(text: string, limit: number): string {
  const chars = Array.from(text.trim());
  return chars.length > limit ? `${chars.slice(0, limit - 1).join('')}…` : chars.join('');
}

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

/** A pattern that finds `name` as a whole word, in any letter case. */
export function wholeWord(name: string): RegExp {
  return new RegExp(`(?<![\\p{L}\\p{N}_])${escapeRegExp(name)}(?![\\p{L}\\p{N}_])`, 'iu');
}

/** Collects entities and relations, first seen first, without duplicates, within the limits. */
class GraphBuilder {
  private readonly entities = new Map<string, GraphEntity>();
  private readonly relations = new Map<string, GraphRelation>();

  get(name: string): GraphEntity | undefined {
    return this.entities.get(name.toLowerCase());
  }

  entity(name: string, kind: EntityKind): GraphEntity | null {
    const key = name.toLowerCase();
    const known = this.entities.get(key);
    if (known) return known;
    if (this.entities.size >= GRAPH_LIMITS.entities) return null;
    const entity: GraphEntity = { name, type: kind };
    this.entities.set(key, entity);
    return entity;
  }

  relation(from: GraphEntity, to: GraphEntity, type: string): void {
    if (from === to) return;
    const key = `${from.name.toLowerCase()}\u0000${to.name.toLowerCase()}\u0000${type}`;
    if (this.relations.has(key) || this.relations.size >= GRAPH_LIMITS.relations) return;
    this.relations.set(key, { from: from.name, to: to.name, type });
  }

  /** The known entities a text names as whole words, in order of first mention. */
  named(text: string): GraphEntity[] {
    const found: { entity: GraphEntity; at: number }[] = [];
    for (const entity of this.entities.values()) {
      const at = text.search(wholeWord(entity.name));
      if (at >= 0) found.push({ entity, at });
    }
    return found.sort((a, b) => a.at - b.at).map((hit) => hit.entity);
  }

  /** Adds the places, projects and tools a text names after cue words; returns them with their relation words. */
  cued(text: string): { entity: GraphEntity; relation: string }[] {
    const found: { entity: GraphEntity; relation: string }[] = [];
    for (const cue of CUES) {
      for (const match of text.matchAll(cue.pattern)) {
        const name = cleanName(match[1] ?? '');
        const entity = name ? this.entity(name, cue.kind) : null;
        if (entity) found.push({ entity, relation: cue.relation });
      }
    }
    return found;
  }

  result(): Graph {
    return { entities: [...this.entities.values()], relations: [...this.relations.values()] };
  }
}

// "- **Anna**: designer", "- Anna: designer", "- Anna — designer", "- Anna".
const CONTACT_LINE = /^\s*[-*•]\s+(?:\*\*(.+?)\*\*|([^:—–]+?))\s*(?:[:—–]\s*(.*))?$/u;
const TASK_LINE = /^\s*[-*]\s+\[( |x|X)\]\s+(.+)$/u;
const MEMORY_ENTRY = /^\s*-\s+\[[^\]]+\]\s+(.+)$/u;

function contactsOf(text: string): { name: string; about: string }[] {
  const contacts: { name: string; about: string }[] = [];
  for (const line of text.split('\n')) {
    if (TASK_LINE.test(line)) continue;
    const match = CONTACT_LINE.exec(line);
    if (!match) continue;
    let raw = (match[1] ?? match[2] ?? '').replace(/\*/g, '');
    let about = (match[3] ?? '').trim();
    // "- Anna, my sister": the name ends at the comma.
    const comma = match[1] === undefined ? raw.indexOf(',') : -1;
    if (comma >= 0) {
      about = [raw.slice(comma + 1).trim(), about].filter(Boolean).join(': ');
      raw = raw.slice(0, comma);
    }
    const name = cleanName(raw);
    if (name) contacts.push({ name, about });
  }
  return contacts;
}

function linesOf(text: string, pattern: RegExp, group: number, keep: (match: RegExpExecArray) => boolean = () => true): string[] {
  const lines: string[] = [];
  for (const line of text.split('\n')) {
    const match = pattern.exec(line);
    if (match && keep(match)) lines.push((match[group] ?? '').trim());
  }
  return lines;
}

/**
 * The graph the memory files describe: every contact is a person (with the
 * latest context given for them), cue words in contexts, open tasks and
 * memory entries add places, projects and tools, and the entities one line
 * names together are related.
 */
export function buildGraph(sources: GraphSources): Graph {
  const builder = new GraphBuilder();
  const contacts = contactsOf(sources.contacts);
  for (const contact of contacts) {
    const person = builder.entity(contact.name, 'person');
    if (person && contact.about) person.about = clip(contact.about, GRAPH_LIMITS.aboutLength);
  }
  for (const contact of contacts) {
    const person = builder.get(contact.name);
    if (!person || !contact.about) continue;
    for (const { entity, relation } of builder.cued(contact.about)) builder.relation(person, entity, relation);
    for (const other of builder.named(contact.about)) if (other.type === 'person') builder.relation(person, other, 'knows');
  }

  const openTasks = linesOf(sources.tasks, TASK_LINE, 2, (match) => match[1] === ' ');
  for (const task of openTasks) {
    builder.cued(task);
    const named = builder.named(task);
    for (const entity of named) {
      const tasks = (entity.tasks ??= []);
      if (tasks.length < GRAPH_LIMITS.tasksPerEntity) tasks.push(clip(task, GRAPH_LIMITS.taskLength));
    }
    relateTogether(builder, named, 'task with');
  }

  for (const entry of linesOf(sources.memory, MEMORY_ENTRY, 1)) {
    const cued = builder.cued(entry);
    const named = builder.named(entry);
    const people = named.filter((entity) => entity.type === 'person');
    for (const person of people) for (const { entity, relation } of cued) builder.relation(person, entity, relation);
    const cuedHere = new Set(cued.map((hit) => hit.entity));
    relateTogether(builder, named.filter((entity) => !cuedHere.has(entity)), 'mentioned with');
  }
  return builder.result();
}

// Each pair once, the first named first; a line naming many things adds few pairs.
function relateTogether(builder: GraphBuilder, named: GraphEntity[], type: string): void {
  const few = named.slice(0, 4);
  for (let i = 0; i < few.length; i++) for (let j = i + 1; j < few.length; j++) builder.relation(few[i]!, few[j]!, type);
}
