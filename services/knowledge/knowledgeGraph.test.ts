// The knowledge graph: what the memory files give, how it is kept in
// graph.json (bounded, damaged values read as empty and repaired), how it
// follows changes to its files, and the prompt text for the entities a
// question names.
import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { getMemoryFile, setMemoryFile } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { buildGraph } from './graphExtraction';
import { GRAPH_LIMITS, parseGraph, serializeGraph } from './graphModel';
import {
  GRAPH_CONTEXT_LIMIT,
  GRAPH_FILE,
  buildGraphContext,
  getGraphStats,
  getRelations,
  queryGraph,
  readGraph,
  refreshKnowledgeGraph,
  startKnowledgeGraph,
} from './knowledgeGraph';

// What fact extraction writes (a dated heading, then "- **Name**: context"),
// next to a hand-written line.
const CONTACTS = [
  '# Contacts',
  '',
  '## 2025-03-01',
  '- **Anna**: designer, lives in Lisbon, works on project Apollo',
  '- **Boris**: Anna’s brother, using Figma',
  '- Chen, my dentist',
].join('\n');

const TASKS = ['# Tasks', '', '## 2025-03-01', '- [ ] Call Anna about the Apollo project', '- [x] Pay Chen', '- [ ] Book flights in March'].join('\n');

const MEMORY = ['# Memory', '', '- [2025-03-01T08:00:00.000Z] 📌 Boris moved to Porto', '- [2025-03-01T08:00:00.000Z] 🎯 Plans trips using Notion'].join('\n');

describe('building the graph from the memory files', () => {
  const graph = buildGraph({ contacts: CONTACTS, tasks: TASKS, memory: MEMORY });
  const kinds = Object.fromEntries(graph.entities.map((entity) => [entity.name, entity.type]));

  test('contacts are people; cue words give places, projects and tools; months are not places', () => {
    expect(kinds).toEqual({ Anna: 'person', Boris: 'person', Chen: 'person', Lisbon: 'place', Apollo: 'project', Figma: 'tool', Porto: 'place', Notion: 'tool' });
  });

  test.each([
    ['Anna', 'in', 'Lisbon'],
    ['Anna', 'works on', 'Apollo'],
    ['Boris', 'uses', 'Figma'],
    ['Boris', 'knows', 'Anna'],
    ['Boris', 'in', 'Porto'],
  ])('%s %s %s', (from, type, to) => {
    expect(graph.relations).toContainEqual({ from, to, type });
  });

  test('a person keeps what the contacts say and the open tasks naming them, not the done ones', () => {
    const anna = graph.entities.find((entity) => entity.name === 'Anna');
    expect(anna).toMatchObject({ about: 'designer, lives in Lisbon, works on project Apollo', tasks: ['Call Anna about the Apollo project'] });
    expect(graph.entities.find((entity) => entity.name === 'Chen')).toEqual({ name: 'Chen', type: 'person', about: 'my dentist' });
  });

  test('the same files always give the same stored text', () => {
    expect(serializeGraph(buildGraph({ contacts: CONTACTS, tasks: TASKS, memory: MEMORY }))).toBe(serializeGraph(graph));
  });

  test('however many contacts, the graph stays within its limits', () => {
    const many = Array.from({ length: GRAPH_LIMITS.entities + 50 }, (_, i) => `- **Person${i}**: lives in Town${i}`).join('\n');
    const big = buildGraph({ contacts: many, tasks: '', memory: '' });
    expect(big.entities).toHaveLength(GRAPH_LIMITS.entities);
    expect(big.relations.length).toBeLessThanOrEqual(GRAPH_LIMITS.relations);
    expect(big.relations.every((r) => big.entities.some((e) => e.name === r.to))).toBe(true);
  });
});

describe('reading a stored graph', () => {
  test.each([
    ['absent', ''],
    ['not JSON', '{"entities": [{"name": "An'],
    ['JSON of another shape', '[1, 2, 3]'],
    ['entities not a list', '{"entities": "Anna"}'],
  ])('%s: the empty graph', (_name, stored) => {
    expect(parseGraph(stored)).toEqual({ entities: [], relations: [] });
  });

  test('entries that are not entities, and relations to no entity, are left out', () => {
    const stored = JSON.stringify({
      entities: [{ name: 'Anna', type: 'person' }, { name: 'X'.repeat(500), type: 'person' }, { name: 'Mars', type: 'planet' }, 42, { name: 'anna', type: 'place' }],
      relations: [{ from: 'Anna', to: 'Mars', type: 'in' }, { from: 'anna', to: 'Anna', type: 'is' }, null],
    });
    expect(parseGraph(stored)).toEqual({ entities: [{ name: 'Anna', type: 'person' }], relations: [{ from: 'Anna', to: 'Anna', type: 'is' }] });
  });
});

describe('the graph in the store', () => {
  beforeEach(() => {
    useFreshStore();
  });
  afterEach(() => {
    resetStore();
  });

  test('a damaged graph.json reads as empty, and the next rebuild repairs it', async () => {
    await setMemoryFile('CONTACTS.md', CONTACTS);
    await setMemoryFile(GRAPH_FILE, '{"entities": [');
    await expect(getGraphStats()).resolves.toEqual({ entities: 0, relations: 0, types: {} });
    await refreshKnowledgeGraph();
    expect(parseGraph(await getMemoryFile(GRAPH_FILE)).entities.length).toBeGreaterThan(0);
  });

  test('with no memory, no graph.json is written', async () => {
    await refreshKnowledgeGraph();
    expect(await getMemoryFile(GRAPH_FILE)).toBe('');
  });

  test('follows its files: seeded, grown by extraction, emptied when the memory is cleared', async () => {
    await setMemoryFile('CONTACTS.md', '- **Anna**: lives in Lisbon');
    const upkeep = startKnowledgeGraph();
    try {
      await upkeep.settled();
      await expect(getGraphStats()).resolves.toEqual({ entities: 2, relations: 1, types: { person: 1, place: 1 } });

      await setMemoryFile('TASKS.md', '- [ ] Send Anna the Apollo project plan');
      await upkeep.settled();
      await expect(getGraphStats()).resolves.toEqual({ entities: 3, relations: 2, types: { person: 1, place: 1, project: 1 } });
      await expect(getRelations('anna')).resolves.toContainEqual({ from: 'Anna', to: 'Apollo', type: 'task with' });

      await setMemoryFile('CONTACTS.md', '');
      await setMemoryFile('TASKS.md', '');
      await upkeep.settled();
      await expect(getGraphStats()).resolves.toEqual({ entities: 0, relations: 0, types: {} });
    } finally {
      upkeep.stop();
    }
  });

  test('a graph.json written from elsewhere (a restore, a cloud copy) is rebuilt from the files', async () => {
    await setMemoryFile('CONTACTS.md', '- **Anna**: lives in Lisbon');
    const upkeep = startKnowledgeGraph();
    try {
      await upkeep.settled();
      const built = await getMemoryFile(GRAPH_FILE);
      await setMemoryFile(GRAPH_FILE, JSON.stringify({ entities: [{ name: 'Zed', type: 'person' }], relations: [] }));
      await upkeep.settled();
      expect(await getMemoryFile(GRAPH_FILE)).toBe(built);
    } finally {
      upkeep.stop();
    }
  });

  test('queries by name, in any letter case', async () => {
    await setMemoryFile('CONTACTS.md', CONTACTS);
    await refreshKnowledgeGraph();
    const result = await queryGraph('BORIS');
    expect(result.entity?.name).toBe('Boris');
    expect(result.relations.map((r) => `${r.from} ${r.type} ${r.to}`)).toEqual(['Boris uses Figma', 'Boris knows Anna']);
    await expect(queryGraph('nobody')).resolves.toEqual({ entity: null, relations: [] });
  });
});

describe('the prompt text for a question', () => {
  beforeEach(async () => {
    useFreshStore();
    await setMemoryFile('CONTACTS.md', CONTACTS);
    await setMemoryFile('TASKS.md', TASKS);
    await setMemoryFile('MEMORY.md', MEMORY);
    await refreshKnowledgeGraph();
  });
  afterEach(() => {
    resetStore();
  });

  test.each([
    ['a name in another letter case', 'what does anna do?', ['Anna']],
    ['two names, in the order asked', 'Is Figma good for Boris?', ['Figma', 'Boris']],
    ['a name inside a longer word is not named', 'Annabel and Borisov', []],
    ['a name followed by punctuation', 'Lisbon, or Porto?', ['Lisbon', 'Porto']],
    ['nothing named', 'what is the weather', []],
  ])('%s', async (_name, question, names) => {
    const text = await buildGraphContext(15, question);
    if (names.length === 0) {
      expect(text).toBe('');
      return;
    }
    const entityLines = text.split('\n').filter((line) => line.startsWith('- '));
    expect(entityLines.map((line) => line.slice(2).split(' (')[0])).toEqual(names);
  });

  test('an entity comes with what is known about it, its relations and open tasks', async () => {
    expect(await buildGraphContext(15, 'Tell me about Anna')).toBe(
      [
        '## Known People & Things',
        '- Anna (person): designer, lives in Lisbon, works on project Apollo',
        '  - Anna in Lisbon (place)',
        '  - Anna works on Apollo (project)',
        '  - Boris knows Anna (person)',
        '  - Anna task with Apollo (project)',
        '  - Open task: Call Anna about the Apollo project',
      ].join('\n'),
    );
  });

  test('at most the limit of entities, and never past the size limit', async () => {
    expect((await buildGraphContext(1, 'Anna and Boris')).match(/^- /gm)).toHaveLength(1);
    const many = Array.from({ length: 100 }, (_, i) => `- **Person${i}**: ${'a long note '.repeat(12)}`).join('\n');
    await setMemoryFile('CONTACTS.md', many);
    await refreshKnowledgeGraph();
    const question = Array.from({ length: 100 }, (_, i) => `Person${i}`).join(' ');
    const text = await buildGraphContext(100, question);
    expect(text.length).toBeLessThanOrEqual(GRAPH_CONTEXT_LIMIT);
    expect(text.match(/^- /gm)!.length).toBeGreaterThan(1);
  });

  test('a damaged stored graph gives no text and no failure', async () => {
    await setMemoryFile(GRAPH_FILE, 'not json');
    await expect(buildGraphContext(15, 'Anna')).resolves.toBe('');
    expect(await readGraph()).toEqual({ entities: [], relations: [] });
  });
});
