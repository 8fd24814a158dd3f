// A graph of the people, places and things the user talks about. Not built
// yet: it records nothing and every query comes back empty. Callers already
// handle these results, so a real version can replace this module alone.

export interface GraphEntity {
  name: string;
  type: string;
  attributes?: Record<string, string>;
}

export interface GraphRelation {
  from: string;
  to: string;
  type: string;
}

export interface GraphStats {
  entities: number;
  relations: number;
  /** Entity count per entity type. */
  types: Record<string, number>;
}

export interface GraphQueryResult {
  entity: GraphEntity | null;
  relations: GraphRelation[];
}

export function initKnowledgeGraph(): Promise<void> {
  return Promise.resolve();
}

export function addEntity(_entity: GraphEntity): Promise<void> {
  return Promise.resolve();
}

export function addRelation(_relation: GraphRelation): Promise<void> {
  return Promise.resolve();
}

export function extractEntitiesFromText(_text: string): Promise<void> {
  return Promise.resolve();
}

export function getEntity(_name: string): Promise<GraphEntity | null> {
  return Promise.resolve(null);
}

export function searchEntities(_query: string): Promise<GraphEntity[]> {
  return Promise.resolve([]);
}

export function getAllEntities(): Promise<GraphEntity[]> {
  return Promise.resolve([]);
}

export function getRelations(_name: string): Promise<GraphRelation[]> {
  return Promise.resolve([]);
}

export function queryGraph(_query: string): Promise<GraphQueryResult> {
  return Promise.resolve({ entity: null, relations: [] });
}

export function getGraphStats(): Promise<GraphStats> {
  return Promise.resolve({ entities: 0, relations: 0, types: {} });
}

/** Prompt text about up to `maxEntities` entities; empty while nothing is recorded. */
export function buildGraphContext(_maxEntities = 15): Promise<string> {
  return Promise.resolve('');
}
