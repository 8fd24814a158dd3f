// The graph of the people, places, projects and tools the user talks about.
// It is derived from the memory files (CONTACTS.md, TASKS.md, MEMORY.md) that
// fact extraction and the user fill, and kept in the memory file graph.json,
// so the memory screen shows it, backups carry it and it goes wherever the
// files go. Whenever one of those files (or graph.json itself) changes it is
// built again, so forgetting, editing or restoring memory leaves no stale
// entity behind; graph.json is derived, and an edit of it by hand does not last.
import { failureText } from '../../platform/failure';
import { getMemoryFile, onStoreChange, setMemoryFile } from '../../storage/sqlite';
import { buildGraph, wholeWord } from './graphExtraction';
import { ENTITY_KINDS, parseGraph, serializeGraph, type EntityKind, type Graph, type GraphEntity, type GraphRelation } from './graphModel';

export type { EntityKind, Graph, GraphEntity, GraphRelation } from './graphModel';

export const GRAPH_FILE = 'graph.json';
/** The memory files the graph is built from. */
export const GRAPH_SOURCE_FILES: readonly string[] = ['CONTACTS.md', 'TASKS.md', 'MEMORY.md'];

export interface GraphStats {
  entities: number;
  relations: number;
  /** Entity count per entity type; only types that have entities. */
  types: Partial<Record<EntityKind, number>>;
}

export interface GraphQueryResult {
  entity: GraphEntity | null;
  relations: GraphRelation[];
}

/** The stored graph; a missing or damaged graph.json reads as the empty graph. */
export async function readGraph(): Promise<Graph> {
  return parseGraph(await getMemoryFile(GRAPH_FILE));
}

let refreshing: Promise<Graph> = Promise.resolve(parseGraph(''));

/**
 * Builds the graph from the memory files and stores it when it differs from
 * the stored text (which also repairs a damaged one). Refreshes run one after
 * another, each over the files as they are when it starts.
 */
export function refreshKnowledgeGraph(): Promise<Graph> {
  refreshing = refreshing.catch(() => undefined).then(async () => {
    const [contacts, tasks, memory, stored] = await Promise.all([
      getMemoryFile('CONTACTS.md'),
      getMemoryFile('TASKS.md'),
      getMemoryFile('MEMORY.md'),
      getMemoryFile(GRAPH_FILE),
    ]);
    const graph = buildGraph({ contacts, tasks, memory });
    const text = serializeGraph(graph);
    // No graph and nothing stored: leave the file absent rather than write an empty one.
    if (text !== stored && !(graph.entities.length === 0 && stored === '')) await setMemoryFile(GRAPH_FILE, text);
    return graph;
  });
  return refreshing;
}

export interface KnowledgeGraphUpkeep {
  /** Resolves when the refreshes asked for so far have finished. */
  settled(): Promise<void>;
  stop(): void;
}

/**
 * Builds the graph now and again after every change of its source files or
 * of graph.json.
 * A burst of changes (one extraction appending to three files) makes one
 * rebuild.
 */
export function startKnowledgeGraph(): KnowledgeGraphUpkeep {
  let scheduled: ReturnType<typeof setTimeout> | null = null;
  const refresh = () => {
    scheduled = null;
    refreshKnowledgeGraph().catch((error: unknown) => console.warn('[Knowledge Graph] Could not rebuild the graph:', failureText(error)));
  };
  refresh();
  const unsubscribe = onStoreChange((change) => {
    // graph.json itself too: a restore or a cloud copy may bring one that
    // disagrees with the files. The graph's own write rebuilds once more and
    // finds nothing to change.
    if (change.kind !== 'memory' || scheduled !== null) return;
    if (change.name !== GRAPH_FILE && !GRAPH_SOURCE_FILES.includes(change.name)) return;
    // Not inside the store's write: listeners must return at once.
    scheduled = setTimeout(refresh, 0);
  });
  return {
    async settled() {
      while (scheduled !== null) await new Promise((resolve) => setTimeout(resolve, 0));
      await refreshing.catch(() => undefined);
    },
    stop() {
      unsubscribe();
      if (scheduled !== null) clearTimeout(scheduled);
      scheduled = null;
    },
  };
}

/** Builds the graph once from the memory files. */
export async function initKnowledgeGraph(): Promise<void> {
  await refreshKnowledgeGraph();
}

export async function getAllEntities(): Promise<GraphEntity[]> {
  return (await readGraph()).entities;
}

export async function getEntity(name: string): Promise<GraphEntity | null> {
  const wanted = name.trim().toLowerCase();
  return (await getAllEntities()).find((entity) => entity.name.toLowerCase() === wanted) ?? null;
}

/** Entities whose name holds the query, in any letter case. */
export async function searchEntities(query: string): Promise<GraphEntity[]> {
  const wanted = query.trim().toLowerCase();
  if (wanted === '') return [];
  return (await getAllEntities()).filter((entity) => entity.name.toLowerCase().includes(wanted));
}

/** The relations that start or end at the entity of that name. */
export async function getRelations(name: string): Promise<GraphRelation[]> {
  return relationsOf((await readGraph()).relations, name);
}

function relationsOf(relations: GraphRelation[], name: string): GraphRelation[] {
  const wanted = name.toLowerCase();
  return relations.filter((relation) => relation.from.toLowerCase() === wanted || relation.to.toLowerCase() === wanted);
}

/** The entity of that name, or else the first whose name holds the query, with its relations. */
export async function queryGraph(query: string): Promise<GraphQueryResult> {
  const graph = await readGraph();
  const wanted = query.trim().toLowerCase();
  if (wanted === '') return { entity: null, relations: [] };
  const entity =
    graph.entities.find((candidate) => candidate.name.toLowerCase() === wanted) ??
    graph.entities.find((candidate) => candidate.name.toLowerCase().includes(wanted)) ??
    null;
  return { entity, relations: entity ? relationsOf(graph.relations, entity.name) : [] };
}

export async function getGraphStats(): Promise<GraphStats> {
  const graph = await readGraph();
  const types: Partial<Record<EntityKind, number>> = {};
  for (const kind of ENTITY_KINDS) {
    const count = graph.entities.filter((entity) => entity.type === kind).length;
    if (count > 0) types[kind] = count;
  }
  return { entities: graph.entities.length, relations: graph.relations.length, types };
}

/** The entities a text names as whole words (case-insensitive, names of two characters or more), first mentioned first. */
export function entitiesNamedIn(graph: Graph, text: string): GraphEntity[] {
  const found: { entity: GraphEntity; at: number }[] = [];
  for (const entity of graph.entities) {
    if (Array.from(entity.name).length < 2) continue;
    const at = text.search(wholeWord(entity.name));
    if (at >= 0) found.push({ entity, at });
  }
  return found.sort((a, b) => a.at - b.at).map((hit) => hit.entity);
}

const CONTEXT_HEADING = '## Known People & Things';
/** The block never grows past this many characters, whatever the graph holds. */
export const GRAPH_CONTEXT_LIMIT = 2000;
const RELATIONS_PER_ENTITY = 5;

function entityBlock(graph: Graph, entity: GraphEntity): string {
  const kindOf = new Map(graph.entities.map((other) => [other.name, other.type]));
  const lines = [`- ${entity.name} (${entity.type})${entity.about ? `: ${entity.about}` : ''}`];
  for (const relation of relationsOf(graph.relations, entity.name).slice(0, RELATIONS_PER_ENTITY)) {
    const other = relation.from === entity.name ? relation.to : relation.from;
    lines.push(`  - ${relation.from} ${relation.type} ${relation.to} (${kindOf.get(other) ?? 'entity'})`);
  }
  for (const task of entity.tasks ?? []) lines.push(`  - Open task: ${task}`);
  return lines.join('\n');
}

/**
 * What the graph knows about the entities the question names (at most
 * `maxEntities`), for the online prompt; the empty text when it names none.
 */
export async function buildGraphContext(maxEntities = 15, question = ''): Promise<string> {
  if (question.trim() === '' || maxEntities < 1) return '';
  const graph = await readGraph();
  const named = entitiesNamedIn(graph, question).slice(0, maxEntities);
  if (named.length === 0) return '';
  let text = CONTEXT_HEADING;
  for (const entity of named) {
    const block = entityBlock(graph, entity);
    if (text.length + 1 + block.length > GRAPH_CONTEXT_LIMIT) break;
    text += `\n${block}`;
  }
  return text === CONTEXT_HEADING ? '' : text;
}
