import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import { closedPort } from '../../testing/fakeHttpServer';
import { MemoryStorage } from '../../testing/memoryStorage';
import type { KnowledgeArticle } from './knowledge';
import { hang, replyJson, replyText, startFakeService, type FakeService } from '../../testing/fakeService';

// The knowledge list lives in the module for as long as the interface runs,
// so every test starts the interface afresh: new modules over a storage that
// survives between starts, as the page's local storage does.

let feed: FakeService;

beforeAll(async () => {
  feed = await startFakeService();
});

afterAll(() => feed.close());

beforeEach(() => feed.reset());

afterEach(() => {
  vi.unstubAllGlobals();
});

type App = Awaited<ReturnType<typeof startApp>>;

async function startApp(storage: Storage, feedUrl = feed.url) {
  vi.resetModules();
  const store = await import('../../storage/sqlite');
  const clock = await import('../../platform/clock');
  const config = await import('../../platform/config');
  const timeouts = await import('../http/requestTimeouts');
  store.useStorage(storage);
  clock.setFixedClock('2025-03-01T08:15:30.123Z');
  config.configureServices({ knowledgeBaseUrl: feedUrl });
  const knowledge = await import('./knowledge');
  return { knowledge, store, config, timeouts };
}

const art = (id: string | number, title: string, extra: Partial<KnowledgeArticle> = {}): KnowledgeArticle => ({
  id,
  title,
  content: `${title} text`,
  keywords: [title.toLowerCase()],
  category: 'help',
  ...extra,
});

const A = art(1, 'Backup', { url: '/kb/backup' });
const B = art('b', 'Privacy');
const B2 = art('b', 'Privacy', { content: 'Privacy, revised' });
const C = art(3, 'Voice', { category: 'features' });

function storageWith(articles: unknown, version?: string): MemoryStorage {
  const storage = new MemoryStorage();
  storage.setItem('cv_settings_knowledge_articles', typeof articles === 'string' ? articles : JSON.stringify(articles));
  if (version !== undefined) storage.setItem('cv_settings_knowledge_version', version);
  return storage;
}

function stored(storage: Storage): Record<string, unknown> {
  return {
    articles: storage.getItem('cv_settings_knowledge_articles'),
    version: storage.getItem('cv_settings_knowledge_version'),
    lastSync: storage.getItem('cv_settings_knowledge_last_sync'),
  };
}

describe('loadKnowledge', () => {
  test.each<[string, () => MemoryStorage, KnowledgeArticle[], number]>([
    ['nothing stored', () => new MemoryStorage(), [], 0],
    ['a stored list and version', () => storageWith([A, B], '7'), [A, B], 7],
    ['a stored list without version', () => storageWith([A]), [A], 0],
    ['a version that is no number', () => storageWith([A], 'seven'), [A], 0],
    ['a list that does not parse', () => storageWith('[{"id":1', '7'), [], 0],
    ['a value that is no list', () => storageWith({ id: 1 }, '7'), [], 0],
    ['a list of other things than articles', () => storageWith([A, null], '7'), [], 0],
  ])('%s', async (_name, makeStorage, articles, version) => {
    const { knowledge } = await startApp(makeStorage());
    await expect(knowledge.loadKnowledge()).resolves.toEqual(articles);
    await expect(knowledge.getKnowledgeSyncStatus()).resolves.toEqual({ articleCount: articles.length, lastSync: null, version });
  });

  test('a damaged copy leaves the list already in memory as it was', async () => {
    const storage = storageWith([A], '2');
    const { knowledge } = await startApp(storage);
    await knowledge.loadKnowledge();
    storage.setItem('cv_settings_knowledge_articles', 'not json');
    await expect(knowledge.loadKnowledge()).resolves.toEqual([A]);
  });
});

describe('syncKnowledge', () => {
  test('the first sync asks since 0 and stores what it brings; the next start finds it without a network', async () => {
    const storage = new MemoryStorage();
    feed.answer(replyJson({ articles: [A, B], version: 4 }));
    const first = await startApp(storage);
    await first.knowledge.loadKnowledge();

    await expect(first.knowledge.syncKnowledge()).resolves.toEqual({ updated: true, newArticles: 2 });

    const request = feed.only();
    expect([request.method, request.path]).toEqual(['GET', '/api/knowledge?since=0']);
    expect(request.headers).not.toHaveProperty('content-type');
    expect(stored(storage)).toEqual({ articles: JSON.stringify([A, B]), version: '4', lastSync: '2025-03-01T08:15:30.123Z' });
    expect(first.knowledge.searchKnowledge('how do I make a backup')).toEqual(A);

    const offline = await startApp(storage, `http://127.0.0.1:${await closedPort()}`);
    await expect(offline.knowledge.loadKnowledge()).resolves.toEqual([A, B]);
    await expect(offline.knowledge.syncKnowledge()).resolves.toEqual({ updated: false, newArticles: 0 });
    expect(offline.knowledge.searchKnowledge('privacy settings')).toEqual(B);
    await expect(offline.knowledge.getKnowledgeSyncStatus()).resolves.toEqual({ articleCount: 2, lastSync: '2025-03-01T08:15:30.123Z', version: 4 });
  });

  test('merges by id: a known article is replaced in its place, a new one appended', async () => {
    const storage = storageWith([A, B, C], '3');
    feed.answer(replyJson({ articles: [art(9, 'Sync'), B2], version: '5' }));
    const { knowledge } = await startApp(storage);
    await knowledge.loadKnowledge();

    await expect(knowledge.syncKnowledge()).resolves.toEqual({ updated: true, newArticles: 2 });

    expect(feed.only().path).toBe('/api/knowledge?since=3');
    const merged = [A, B2, C, art(9, 'Sync')];
    await expect(knowledge.loadKnowledge()).resolves.toEqual(merged);
    expect(stored(storage)).toMatchObject({ articles: JSON.stringify(merged), version: '5' });
    expect(knowledge.getArticlesByCategory('help')).toEqual([A, B2, art(9, 'Sync')]);
  });

  test('an empty answer changes nothing, so the next sync asks with the same version', async () => {
    const storage = storageWith([A], '3');
    feed.answer(replyJson({ articles: [], version: 8 }));
    const { knowledge } = await startApp(storage);
    await knowledge.loadKnowledge();

    await expect(knowledge.syncKnowledge()).resolves.toEqual({ updated: false, newArticles: 0 });
    await knowledge.syncKnowledge();

    expect(feed.requests.map((request) => request.path)).toEqual(['/api/knowledge?since=3', '/api/knowledge?since=3']);
    expect(stored(storage)).toEqual({ articles: JSON.stringify([A]), version: '3', lastSync: null });
  });

  test('a sync started while one runs shares its answer', async () => {
    feed.answer(replyJson({ articles: [C], version: 2 }));
    const { knowledge } = await startApp(new MemoryStorage());
    const results = await Promise.all([knowledge.syncKnowledge(), knowledge.syncKnowledge()]);
    expect(results).toEqual([{ updated: true, newArticles: 1 }, { updated: true, newArticles: 1 }]);
    expect(feed.requests).toHaveLength(1);
  });

  // Each case may hand the store a storage of its own; the one in use is checked.
  test.each<[string, (app: App, storage: MemoryStorage) => Promise<MemoryStorage | void> | MemoryStorage | void]>([
    ['an error status', () => feed.answer(replyJson({ articles: [C], version: 9 }, 500))],
    ['an answer that is not JSON', () => feed.answer(replyText('<html>down</html>'))],
    ['an answer without articles', () => feed.answer(replyJson({ version: 9 }))],
    ['articles that are no list', () => feed.answer(replyJson({ articles: { 3: C }, version: 9 }))],
    ['an answer without version', () => feed.answer(replyJson({ articles: [C] }))],
    ['an article without id', () => feed.answer(replyJson({ articles: [C, { title: 'x' }], version: 9 }))],
    [
      'a refused connection',
      async ({ config }) => {
        config.configureServices({ knowledgeBaseUrl: `http://127.0.0.1:${await closedPort()}` });
      },
    ],
    [
      'a time-out',
      ({ timeouts }) => {
        timeouts.configureRequestTimeouts({ knowledge: 300 });
        feed.answer(hang);
      },
    ],
    [
      'a store that refuses the write',
      ({ store }, storage) => {
        feed.answer(replyJson({ articles: [art(4, 'x'.repeat(400))], version: 9 }));
        // Room for the copy as it is, not for the merged list.
        const full = new MemoryStorage(storage.usedBytes + 100);
        for (const key of ['cv_settings_knowledge_articles', 'cv_settings_knowledge_version']) full.setItem(key, storage.getItem(key) ?? '');
        store.useStorage(full);
        return full;
      },
    ],
  ])('%s: not updated, and the list in use stays as it was', async (_name, arrange) => {
    const storage = storageWith([A], '3');
    const app = await startApp(storage);
    await app.knowledge.loadKnowledge();
    const inUse = (await arrange(app, storage)) ?? storage;

    await expect(app.knowledge.syncKnowledge()).resolves.toEqual({ updated: false, newArticles: 0 });

    await expect(app.knowledge.getKnowledgeSyncStatus()).resolves.toEqual({ articleCount: 1, lastSync: null, version: 3 });
    expect(app.knowledge.searchKnowledge('backup')).toEqual(A);
    expect(stored(inUse)).toEqual({ articles: JSON.stringify([A]), version: '3', lastSync: null });
  });
});

describe('searchKnowledge', () => {
  const guide = art(1, 'Install guide', { keywords: ['install'], content: 'Run the installer.' });
  const exactlyFive = art(2, 'Backup guide', { keywords: [], content: 'none' });
  // 3 (keyword holds the word) + 5 (title) + 1 (content) = 9, halved off Windows.
  const halved = art(3, 'Backup tips', { keywords: ['backups'], content: 'backup', platform: 'windows' });

  test.each<[string, unknown[], string, string, unknown]>([
    ['no articles', [], 'install', 'Linux', null],
    ['the best article', [exactlyFive, guide], 'install', 'Linux', guide],
    ['an article scoring exactly 5', [exactlyFive], 'backup', 'Linux', exactlyFive],
    ['an article scoring 4.5 after halving', [halved], 'backup', 'Macintosh', null],
    ['the same article on Windows', [halved], 'backup', 'Windows NT', halved],
    ['a tie: the earlier article', [art(5, 'Backup guide', { keywords: [], content: 'none' }), exactlyFive], 'backup', 'Linux', art(5, 'Backup guide', { keywords: [], content: 'none' })],
    ['nothing matching', [guide], 'weather', 'Linux', null],
  ])('%s', async (_name, articles, question, agent, expected) => {
    vi.stubGlobal('navigator', { userAgent: agent });
    const { knowledge } = await startApp(storageWith(articles, '1'));
    await knowledge.loadKnowledge();
    expect(knowledge.searchKnowledge(question)).toEqual(expected);
  });

  test('an article without keywords makes the search fail', async () => {
    const { knowledge } = await startApp(storageWith([art(1, 'Install'), { id: 2, title: 'x', content: 'y', category: 'help' }], '1'));
    await knowledge.loadKnowledge();
    expect(() => knowledge.searchKnowledge('install')).toThrow('Knowledge article 2 lacks its keywords, title or content');
  });
});
