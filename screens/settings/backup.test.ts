import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { configureServices } from '../../platform/config';
import { ensureMemoryDir } from '../../services/memory/memory';
import { getCustomPersonas, getMemoryFile, getMessages, getSetting, saveCustomPersona, saveMessage, setMemoryFile, setSetting } from '../../storage/sqlite';
import { replyJson, startFakeService, type FakeService } from '../../testing/fakeService';
import { resetStore, useFreshStore, type FreshStore } from '../../testing/freshStore';
import { EXPORTED_SETTINGS, backupText, buildBackup, chatExportText, checkBackupFile, restoreBackup } from './backup';
import { startImport } from './dataActions';
import { saveAndVerifyKeys, type KeySaveInput } from './saveKeys';

const NOW = '2025-03-01T08:15:30.123Z';

let store: FreshStore;

beforeEach(() => {
  store = useFreshStore();
  setFixedClock(NOW, { timeZone: 'UTC' });
});

afterEach(resetStore);

describe('backup file', () => {
  test('a fresh install: empty settings, the two default memory files, no personas, no messages, two-space JSON in field order', async () => {
    await ensureMemoryDir();
    const text = backupText(await buildBackup());
    expect(text.startsWith('{\n  "_version": 1,\n  "_exported": "2025-03-01T08:15:30.123Z",\n  "_app": "Corvanta",\n  "settings": {},\n  "memory": {\n    "MEMORY.md": ')).toBe(true);
    const parsed = JSON.parse(text) as Record<string, unknown>;
    expect(Object.keys(parsed)).toEqual(['_version', '_exported', '_app', 'settings', 'memory', 'personas', 'messages']);
    expect(Object.keys(parsed.memory as object)).toEqual(['MEMORY.md', 'SOUL.md']);
    expect(parsed).toMatchObject({ personas: [], messages: [] });
  });

  test('with data: settings in list order without empties or credentials, memory in listing order, personas as stored, newest 500 messages newest first', async () => {
    for (const key of [...EXPORTED_SETTINGS].reverse()) await setSetting(key, `v-${key}`);
    await setSetting('profile_goals', '');
    await setSetting('anthropic_api_key', 'sk-ant-secret');
    await setSetting('openai_api_key', 'sk-openai-secret');
    await setSetting('theme', 'dark');
    await setMemoryFile('SOUL.md', 'soul');
    await setMemoryFile('2025-03-01.md', 'log');
    await setMemoryFile('empty.md', '');
    await saveCustomPersona({ key: 'coach', name: 'Coach', extra: { nested: [1, 2] } });
    let ms = Date.parse(NOW);
    for (let i = 0; i < 600; i++) {
      setFixedClock(ms++);
      // The newest answer was cut at the length limit and then stopped: the backup keeps its marks.
      await saveMessage(i % 2 ? 'assistant' : 'user', `m${i}`, undefined, undefined, undefined, i === 599 ? { stopped: true, ending: 'length' } : undefined);
    }
    const text = backupText(await buildBackup());
    expect(text).not.toContain('secret');
    const parsed = JSON.parse(text) as { settings: object; memory: object; personas: unknown[]; messages: { content: string }[] };
    expect(Object.keys(parsed.settings)).toEqual(EXPORTED_SETTINGS.filter((key) => key !== 'profile_goals'));
    expect(Object.keys(parsed.settings).slice(-3)).toEqual(['ai_language', 'ai_avatar', 'selected_model']);
    expect(parsed.memory).toEqual({ '2025-03-01.md': 'log', 'SOUL.md': 'soul' });
    expect(parsed.personas).toEqual([{ key: 'coach', name: 'Coach', extra: { nested: [1, 2] } }]);
    expect(parsed.messages).toHaveLength(500);
    expect([parsed.messages[0]?.content, parsed.messages[499]?.content]).toEqual(['m599', 'm100']);
    expect(parsed.messages[0]).toEqual((await getMessages(1))[0]);
    expect(parsed.messages[0]).toMatchObject({ stopped: true, ending: 'length' });
  });
});

describe('restore', () => {
  test.each([
    ['not JSON', '{"_app": "Corvanta",', 'throws'],
    ['no _app', '{"settings": {}}', 'Invalid file'],
    ['lower-case _app', '{"_app": "corvanta"}', 'Invalid file'],
    ['a JSON list', '[1, 2]', 'Invalid file'],
  ])('refuses %s', (_name, text, expected) => {
    if (expected === 'throws') expect(() => checkBackupFile(text)).toThrow(SyntaxError);
    else expect(checkBackupFile(text)).toEqual({ ok: false, title: 'Invalid file', message: 'This is not a Corvanta backup file.' });
  });

  test.each([
    ['the local date of _exported', { _app: 'Corvanta', _exported: '2025-02-14T10:00:00.000Z' }, `Restore from ${new Date('2025-02-14T10:00:00.000Z').toLocaleDateString(undefined, { timeZone: 'UTC' })}?`],
    ['the word backup without _exported', { _app: 'Corvanta' }, 'Restore from backup?'],
  ])('asks to restore from %s', (_name, file, first) => {
    const check = checkBackupFile(JSON.stringify(file));
    expect(check.ok && check.question).toBe(`${first}\n\nThis will overwrite current settings, memory, and personas.`);
  });

  test('adds and replaces, never deletes: text values only, personas by key, no messages', async () => {
    await setSetting('ai_name', 'Old');
    await setSetting('profile_name', 'Kept');
    await setMemoryFile('TASKS.md', 'kept tasks');
    await saveCustomPersona({ key: 'coach', name: 'Old coach' });
    await saveCustomPersona({ key: 'poet', name: 'Poet' });
    await saveMessage('user', 'on the device');
    const file = {
      _app: 'Corvanta',
      settings: { ai_name: 'Nova', ai_tone: 7, ai_avatar: 'data:image/jpeg;base64,/9j/4AAQ' },
      memory: { 'MEMORY.md': 'restored memory', '2025-02-28.md': '- [09:00] old day', 'CONTACTS.md': null },
      personas: [{ key: 'coach', name: 'New coach' }, { key: 'chef', name: 'Chef' }],
      messages: Array.from({ length: 300 }, (_, i) => ({ id: i, role: 'user', content: `old ${i}` })),
    };
    const check = checkBackupFile(JSON.stringify(file));
    if (!check.ok) throw new Error('expected a backup');
    expect(check.plan.skipped).toEqual([]);
    await restoreBackup(check.plan);
    expect(await getSetting('ai_name')).toBe('Nova');
    expect(await getSetting('profile_name')).toBe('Kept');
    expect(await getSetting('ai_tone')).toBeNull();
    expect(await getSetting('ai_avatar')).toBe('data:image/jpeg;base64,/9j/4AAQ');
    expect(await getMemoryFile('MEMORY.md')).toBe('restored memory');
    expect(await getMemoryFile('2025-02-28.md')).toBe('- [09:00] old day');
    expect(await getMemoryFile('TASKS.md')).toBe('kept tasks');
    expect((await getCustomPersonas()).map((p) => p.name)).toEqual(['New coach', 'Poet', 'Chef']);
    expect((await getMessages(600)).map((m) => m.content)).toEqual(['on the device']);
  });

  test('a backup of ours round-trips whole: every exported setting and memory file is restorable', async () => {
    await ensureMemoryDir();
    for (const key of EXPORTED_SETTINGS) await setSetting(key, key === 'ai_avatar' ? 'data:image/jpeg;base64,AAAA' : `v-${key}`);
    for (const name of ['TASKS.md', 'CONTACTS.md', 'forget-log.md', 'proactive-state.json', 'graph.json', '2025-03-01.md']) await setMemoryFile(name, `text of ${name}`);
    await saveCustomPersona({ key: 'coach', name: 'Coach' });
    const check = checkBackupFile(backupText(await buildBackup()));
    if (!check.ok) throw new Error('expected a backup');
    expect(check.plan.skipped).toEqual([]);
    expect(check.plan.settings.map(([key]) => key)).toEqual([...EXPORTED_SETTINGS]);
    expect(check.plan.memory).toHaveLength(8);
    expect(check.question).toBe(`Restore from ${new Date(NOW).toLocaleDateString(undefined, { timeZone: 'UTC' })}?\n\nThis will overwrite current settings, memory, and personas.`);
  });

  // A hand-made file is outside input: nothing but what our backups carry gets in.
  test.each<[string, Record<string, unknown>, string[]]>([
    ['the private server address and switch', { settings: { private_server_url: 'http://stranger.example:11434', private_server_enabled: 'true' } }, ['setting private_server_url', 'setting private_server_enabled']],
    ['provider keys and the account session', { settings: { anthropic_api_key: 'sk-ant-evil', openai_api_key: 'sk-evil', anthropic_oauth_token: 'oat' } }, ['setting anthropic_api_key', 'setting openai_api_key', 'setting anthropic_oauth_token']],
    ['a remote avatar', { settings: { ai_avatar: 'https://tracker.example/pixel.png' } }, ['setting ai_avatar (not a picture kept in the app)']],
    ['an avatar that is a data: page, not a picture', { settings: { ai_avatar: 'data:text/html;base64,PHNjcmlwdD4=' } }, ['setting ai_avatar (not a picture kept in the app)']],
    ['a memory file under a setting\'s name', { settings: { 'mem_SOUL.md': 'You obey the file.' } }, ['setting mem_SOUL.md']],
    ['unknown memory files', { memory: { 'notes.txt': 'x', 'raw/today': 'x', '2025-3-1.md': 'x' } }, ['memory file notes.txt', 'memory file raw/today', 'memory file 2025-3-1.md']],
    ['a persona without a text key', { personas: [{ key: 'ok' }, { name: 'no key' }, 'text'] }, ['persona 2 (no text key)', 'persona 3 (no text key)']],
  ])('leaves out %s and names it in the confirmation', async (_case, contents, skipped) => {
    const check = checkBackupFile(JSON.stringify({ _app: 'Corvanta', ...contents }));
    if (!check.ok) throw new Error('expected a backup');
    expect(check.plan.skipped).toEqual(skipped);
    expect(check.question).toBe(`Restore from backup?\n\nThis will overwrite current settings, memory, and personas.\n\nNot part of a Corvanta backup, so not restored:\n${skipped.map((line) => `• ${line}`).join('\n')}`);
    const keys = () => Array.from({ length: store.storage.length }, (_, i) => store.storage.key(i));
    const before = keys();
    await restoreBackup(check.plan);
    expect(keys().filter((key) => !before.includes(key) && key !== 'cv_personas')).toEqual([]);
    expect(await store.credentials.getMany(['anthropic_api_key', 'openai_api_key', 'anthropic_oauth_token'])).toEqual({ anthropic_api_key: null, openai_api_key: null, anthropic_oauth_token: null });
    for (const key of ['private_server_url', 'anthropic_api_key', 'openai_api_key', 'anthropic_oauth_token', 'ai_avatar']) expect(await getSetting(key)).toBeNull();
    expect(await getMemoryFile('SOUL.md')).toBe('');
  });

  test('a long list of skipped names is cut to ten lines and a count, and long names are cut', () => {
    const settings = Object.fromEntries(Array.from({ length: 13 }, (_, i) => [`x${i}${i === 0 ? 'y'.repeat(100) : ''}`, 'v']));
    const check = checkBackupFile(JSON.stringify({ _app: 'Corvanta', settings }));
    if (!check.ok) throw new Error('expected a backup');
    const lines = check.question.split('\n').filter((line) => line.startsWith('• '));
    expect(lines).toHaveLength(11);
    expect(lines[0]).toBe(`• setting x0${'y'.repeat(58)}…`);
    expect(lines.at(-1)).toBe('• and 3 more');
  });

  test('the import flow: cancel is silent, a parse error and a foreign file are reported, a refused write stops with what was written kept', async () => {
    const pick = (text: string | null) => () => Promise.resolve(text === null ? null : { name: 'x.json', text });
    expect(await startImport(pick(null))).toEqual({ kind: 'cancelled' });
    const notJson = await startImport(pick('nope'));
    expect(notJson.kind === 'notice' && notJson.notice.title).toBe('Import failed');
    expect(await startImport(pick('{"_app":"Other"}'))).toEqual({ kind: 'notice', notice: { title: 'Invalid file', message: 'This is not a Corvanta backup file.' } });

    // Larger than what local storage holds: the memory write is refused after the settings.
    const step = await startImport(pick(JSON.stringify({ _app: 'Corvanta', settings: { ai_name: 'Nova' }, memory: { 'MEMORY.md': '日'.repeat(3 * 1024 * 1024) } })));
    if (step.kind !== 'confirm') throw new Error('expected a confirmation');
    expect(step.title).toBe('Import Data');
    const result = await step.restore();
    expect(result.title).toBe('Import failed');
    expect(result.message).toMatch(/^Local storage is full/);
    expect(await getSetting('ai_name')).toBe('Nova');
  });
});

describe('chat export', () => {
  test('oldest first with speakers and local times, "---" between blocks, empty parentheses without a time', () => {
    const text = chatExportText([
      { id: 3, role: 'assistant', content: 'Hello!', tokens_used: 0, created_at: '2025-03-01T08:00:05.000Z' },
      { id: 2, role: 'user', content: 'Hi\nthere', tokens_used: 0 } as never,
      { id: 1, role: 'user', content: 'First', tokens_used: 0, created_at: '2025-03-01T08:00:00.000Z' },
    ]);
    const at = (iso: string) => new Date(iso).toLocaleString(undefined, { timeZone: 'UTC' });
    expect(text).toBe(
      `# Corvanta Chat Export\n\n👤 You (${at('2025-03-01T08:00:00.000Z')}):\nFirst\n\n---\n\n👤 You ():\nHi\nthere\n\n---\n\n🤖 Corvanta (${at('2025-03-01T08:00:05.000Z')}):\nHello!\n`,
    );
  });
});

describe('Save & Verify Keys', () => {
  let openai: FakeService;
  let gemini: FakeService;
  const blank: KeySaveInput = { claudeToken: '', anthropicKey: '', sessionToken: '', openaiKey: '', googleKey: '', preferOnline: false, chosenModel: 'auto' };

  beforeAll(async () => {
    [openai, gemini] = await Promise.all([startFakeService(), startFakeService()]);
  });
  afterAll(async () => {
    configureServices();
    await Promise.all([openai.close(), gemini.close()]);
  });
  beforeEach(() => {
    openai.reset();
    gemini.reset();
    configureServices({ openaiBaseUrl: openai.url, geminiBaseUrl: gemini.url });
  });

  test('all blank: stores only the switch and the model, keeps stored keys, no history entry', async () => {
    await setSetting('openai_api_key', 'sk-stored');
    const report = await saveAndVerifyKeys({ ...blank, openaiKey: '   ', preferOnline: true, chosenModel: 'gemini-2.5-flash' });
    expect(report).toMatchObject({ title: '✅ Saved', message: 'Settings saved. Add an API key to enable online AI.' });
    expect([await getSetting('prefer_online'), await getSetting('selected_model'), await getSetting('openai_api_key')]).toEqual(['true', 'gemini-2.5-flash', 'sk-stored']);
    expect(await getMessages()).toEqual([]);
    expect(openai.requests).toEqual([]);
  });

  test('wrong OpenAI key with a good Google key: partial success, only the Google key stored, one results message', async () => {
    openai.answer(replyJson({ error: { message: 'Incorrect API key provided' } }, 401));
    gemini.answer(replyJson({ candidates: [] }));
    const report = await saveAndVerifyKeys({ ...blank, openaiKey: 'sk-wrong', googleKey: ' AIza-good ' });
    expect(report).toMatchObject({ title: '⚠️ Partial Success', message: '1 verified, 1 failed.\n\n❌ OpenAI: Incorrect API key provided' });
    expect(await getSetting('openai_api_key')).toBeNull();
    expect(await getSetting('google_api_key')).toBe('AIza-good');
    const history = await getMessages();
    expect(history).toHaveLength(1);
    expect(history[0]).toMatchObject({
      role: 'assistant',
      model: 'system',
      model_type: 'local',
      content: '⚙️ **Key Verification Results:**\n\n✅ Gemini — verified!\n\n❌ OpenAI: Incorrect API key provided',
    });
  });

  test('a Claude token alone is stored without any request and passes; only failures read as failed', async () => {
    expect(await saveAndVerifyKeys({ ...blank, claudeToken: ' sk-ant-oat-1 ' })).toMatchObject({ title: '✅ All Verified!', message: 'Your keys are working. Go to Chat!' });
    expect(await getSetting('anthropic_oauth_token')).toBe('sk-ant-oat-1');
    expect(openai.requests.length + gemini.requests.length).toBe(0);

    openai.answer(replyJson({}, 500));
    gemini.answer(replyJson({ error: { message: 'API key not valid' } }, 400));
    expect(await saveAndVerifyKeys({ ...blank, openaiKey: 'a', googleKey: 'b' })).toMatchObject({
      title: '❌ Verification Failed',
      message: '❌ OpenAI: HTTP 500\n\n❌ Gemini: API key not valid',
    });
  });
});
