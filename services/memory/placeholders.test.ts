// The services not built yet must keep giving the fixed results their
// callers handle (the screens branch on exactly these values).
import { expect, test } from 'vitest';
import * as graph from '../knowledge/knowledgeGraph';

test.each([
  ['initKnowledgeGraph', () => graph.initKnowledgeGraph(), undefined],
  ['addEntity', () => graph.addEntity({ name: 'Anna', type: 'person' }), undefined],
  ['addRelation', () => graph.addRelation({ from: 'Anna', to: 'Acme', type: 'works_at' }), undefined],
  ['extractEntitiesFromText', () => graph.extractEntitiesFromText('Anna works at Acme'), undefined],
  ['getEntity', () => graph.getEntity('Anna'), null],
  ['searchEntities', () => graph.searchEntities('Anna'), []],
  ['getAllEntities', () => graph.getAllEntities(), []],
  ['getRelations', () => graph.getRelations('Anna'), []],
  ['queryGraph', () => graph.queryGraph('Anna'), { entity: null, relations: [] }],
  ['getGraphStats', () => graph.getGraphStats(), { entities: 0, relations: 0, types: {} }],
  ['buildGraphContext', () => graph.buildGraphContext(15), ''],
])('%s gives its fixed result', async (_name, call, expected) => {
  await expect(call()).resolves.toEqual(expected);
});
