import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test } from 'vitest';
import { setFixedClock } from '../../platform/clock';
import { configureServices } from '../../platform/config';
import { ensureMemoryDir } from '../../services/memory/memory';
import { getCustomPersonas, getMemoryFile, getMessages, getSetting, saveCustomPersona, saveMessage, setMemoryFile, setSetting } from '../../storage/sqlite';
import { replyJson, startFakeService, type FakeService } from '../../testing/fakeService';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { EXPORTED_SETTINGS, backupText, buildBackup, chatExportText, checkBackupFile, restoreBackup } from './backup';
import { startImport } from './dataActions';
import { saveAndVerifyKeys, type KeySaveInput } from './saveKeys';

const NOW = '2025-03-01T08:15:30.123Z';

beforeEach(() => {
  useFreshStore();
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
      await saveMessage(i % 2 ? 'assistant' : 'user', `m${i}`);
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

  test('adds and replaces, never deletes: text values only, credentials to the credential store, personas by key, no messages', async () => {
    await setSetting('ai_name', 'Old');
    await setSetting('profile_name', 'Kept');
    await setMemoryFile('TASKS.md', 'kept tasks');
    await saveCustomPersona({ key: 'coach', name: 'Old coach' });
    await saveCustomPersona({ key: 'poet', name: 'Poet' });
    await saveMessage('user', 'on the device');
    const file = {
      _app: 'Corvanta',
      settings: { ai_name: 'Nova', anthropic_api_key: 'sk-ant-restored', ai_tone: 7, theme: 'dark' },
      memory: { 'MEMORY.md': 'restored memory', 'bad.md': null },
      personas: [{ key: 'coach', name: 'New coach' }, { key: 'chef', name: 'Chef' }],
      messages: Array.from({ length: 300 }, (_, i) => ({ id: i, role: 'user', content: `old ${i}` })),
    };
    const check = checkBackupFile(JSON.stringify(file));
    if (!check.ok) throw new Error('expected a backup');
    await restoreBackup(check.backup);
    expect(await getSetting('ai_name')).toBe('Nova');
    expect(await getSetting('profile_name')).toBe('Kept');
    expect(await getSetting('anthropic_api_key')).toBe('sk-ant-restored');
    expect(await getSetting('ai_tone')).toBeNull();
    expect(await getMemoryFile('MEMORY.md')).toBe('restored memory');
    expect(await getMemoryFile('TASKS.md')).toBe('kept tasks');
    expect(await getMemoryFile('bad.md')).toBe('');
    expect((await getCustomPersonas()).map((p) => p.name)).toEqual(['New coach', 'Poet', 'Chef']);
    expect((await getMessages(600)).map((m) => m.content)).toEqual(['on the device']);
  });

  test('the import flow: cancel is silent, a parse error and a foreign file are reported, a bad persona stops with what was written kept', async () => {
    const pick = (text: string | null) => () => Promise.resolve(text === null ? null : { name: 'x.json', text });
    expect(await startImport(pick(null))).toEqual({ kind: 'cancelled' });
    const notJson = await startImport(pick('nope'));
    expect(notJson.kind === 'notice' && notJson.notice.title).toBe('Import failed');
    expect(await startImport(pick('{"_app":"Other"}'))).toEqual({ kind: 'notice', notice: { title: 'Invalid file', message: 'This is not a Corvanta backup file.' } });

    const step = await startImport(pick(JSON.stringify({ _app: 'Corvanta', settings: { ai_name: 'Nova' }, personas: [{ name: 'no key' }] })));
    if (step.kind !== 'confirm') throw new Error('expected a confirmation');
    expect(step.title).toBe('Import Data');
    expect(await step.restore()).toEqual({ title: 'Import failed', message: 'A persona must be an object with a text field "key"' });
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
