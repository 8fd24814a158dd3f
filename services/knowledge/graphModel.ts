// The knowledge graph's shape and bounds, and the check that turns a stored
// (possibly damaged or hand-edited) value back into a graph.

export type EntityKind = 'person' | 'place' | 'project' | 'tool';

export const ENTITY_KINDS: readonly EntityKind[] = ['person', 'place', 'project', 'tool'];

export interface GraphEntity {
  name: string;
  type: EntityKind;
  /** What the contacts say about a person. */
  about?: string;
  /** Open tasks that name the entity. */
  tasks?: string[];
}

export interface GraphRelation {
  from: string;
  to: string;
  type: string;
}

export interface Graph {
  entities: GraphEntity[];
  relations: GraphRelation[];
}

/** However large the memory files grow, the graph stays within these. */
export const GRAPH_LIMITS = {
  entities: 300,
  relations: 600,
  nameLength: 60,
  aboutLength: 160,
  taskLength: 120,
  tasksPerEntity: 3,
  relationType: 30,
} as const;

function emptyGraph(): Graph {
  return { entities: [], relations: [] };
}

function text(value: unknown, limit: number): string | null {
  return typeof value === 'string' && value.trim() !== '' && value.length <= limit ? value : null;
}

function entityOf(value: unknown): GraphEntity | null {
  if (typeof value !== 'object' || value === null) return null;
  const { name, type, about, tasks } = value as Record<string, unknown>;
  const checkedName = text(name, GRAPH_LIMITS.nameLength);
  if (!checkedName || !ENTITY_KINDS.includes(type as EntityKind)) return null;
  const entity: GraphEntity = { name: checkedName, type: type as EntityKind };
  const checkedAbout = text(about, GRAPH_LIMITS.aboutLength);
  if (checkedAbout) entity.about = checkedAbout;
  if (Array.isArray(tasks)) {
    const kept = tasks.map((task) => text(task, GRAPH_LIMITS.taskLength)).filter((task): task is string => task !== null);
    if (kept.length > 0) entity.tasks = kept.slice(0, GRAPH_LIMITS.tasksPerEntity);
  }
  return entity;
}

/**
 * The graph a stored text holds. Text that is not JSON, or not a graph, reads
 * as the empty graph; entries that are not entities or relations, or point at
 * no entity, are left out; anything past the limits is cut.
 */
export function parseGraph(stored: string): Graph {
  let parsed: unknown;
  try {
    parsed = JSON.parse(stored);
  } catch {
    return emptyGraph();
  }
  if (typeof parsed !== 'object' || parsed === null || Array.isArray(parsed)) return emptyGraph();
  const { entities, relations } = parsed as Record<string, unknown>;
  if (!Array.isArray(entities)) return emptyGraph();
  const byName = new Map<string, GraphEntity>();
  for (const value of entities) {
    const entity = entityOf(value);
    if (entity && !byName.has(entity.name.toLowerCase()) && byName.size < GRAPH_LIMITS.entities) byName.set(entity.name.toLowerCase(), entity);
  }
  const kept: GraphRelation[] = [];
  for (const value of Array.isArray(relations) ? relations : []) {
    if (kept.length >= GRAPH_LIMITS.relations) break;
    if (typeof value !== 'object' || value === null) continue;
    const { from, to, type } = value as Record<string, unknown>;
    const source = typeof from === 'string' ? byName.get(from.toLowerCase()) : undefined;
    const target = typeof to === 'string' ? byName.get(to.toLowerCase()) : undefined;
    const kind = text(type, GRAPH_LIMITS.relationType);
    if (source && target && kind) kept.push({ from: source.name, to: target.name, type: kind });
  }
  return { entities: [...byName.values()], relations: kept };
}

/** The stored text of a graph: readable in the memory screen's file view. */
export function serializeGraph(graph: Graph): string {
  return JSON.stringify(graph, null, 2);
}
