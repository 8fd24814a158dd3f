import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import * as runtime from '../../services/conversation/webllm';
import { getSetting, setSetting } from '../../storage/sqlite';
import { resetStore, useFreshStore } from '../../testing/freshStore';
import { createStandInEngineKit, type StandInEngineKit } from '../../testing/standInEngine';
import { createOfflineModel, type OfflineModel } from './offlineModel';

// The real runtime with a stand-in engine behind its factory.
let kit: StandInEngineKit;
const withGpu = { ...runtime, checkWebGPU: () => Promise.resolve(true) };

beforeEach(() => {
  useFreshStore();
  kit = createStandInEngineKit();
  runtime.setEngineFactory(kit.factory);
});

afterEach(async () => {
  while (kit.pending.length > 0) kit.pending[0]!.fail('test over');
  await new Promise((resolve) => setTimeout(resolve, 0));
  await runtime.unload();
  runtime.setEngineFactory();
  resetStore();
});

async function startedModel(engine = withGpu): Promise<OfflineModel> {
  const model = createOfflineModel(engine);
  await model.init();
  return model;
}

async function loaded(model: OfflineModel, key: runtime.WebLLMModelKey): Promise<void> {
  const done = model.load(key);
  await expect.poll(() => kit.pending.length).toBe(1);
  kit.pending[0]!.finish();
  await done;
}

describe('creation', () => {
  test.each([
    ['a WebGPU adapter', withGpu, 'available'],
    ['no adapter', runtime, 'unsupported'],
    ['a check that fails', { ...runtime, checkWebGPU: () => Promise.reject(new Error('gpu lost')) }, 'unsupported'],
  ])('with %s the WebGPU state is %s', async (_case, engine, state) => {
    const model = createOfflineModel(engine);
    expect(model.webgpu.value).toBe('checking');
    await model.init();
    expect(model.webgpu.value).toBe(state);
  });

  test('a remembered model counts only when the runtime holds it', async () => {
    await setSetting('offline_active_model', 'gemma-2b');
    const fresh = await startedModel();
    expect([fresh.activeModel.value, fresh.stateOf('gemma-2b'), fresh.showTestCard.value]).toEqual([null, { status: 'not_loaded', progress: 0, progressText: '' }, false]);

    await loaded(fresh, 'gemma-2b');
    const again = await startedModel();
    expect([again.activeModel.value, again.stateOf('gemma-2b'), again.showTestCard.value]).toEqual(['gemma-2b', { status: 'ready', progress: 100, progressText: 'Ready' }, true]);
  });
});

describe('loading', () => {
  test('progress is shown rounded with the runtime text, then ready, active and remembered', async () => {
    const model = await startedModel();
    const done = model.load('gemma-2b');
    expect(model.stateOf('gemma-2b')).toEqual({ status: 'downloading', progress: 0, progressText: 'Starting download...' });
    await expect.poll(() => kit.pending.length).toBe(1);
    kit.pending[0]!.report(0.376, 'Fetching param cache[3/10]');
    expect(model.stateOf('gemma-2b')).toEqual({ status: 'downloading', progress: 38, progressText: 'Fetching param cache[3/10]' });
    kit.pending[0]!.finish();
    await done;
    expect(model.stateOf('gemma-2b')).toEqual({ status: 'ready', progress: 100, progressText: 'Ready' });
    expect(model.activeModel.value).toBe('gemma-2b');
    expect(model.showTestCard.value).toBe(true);
    expect(await getSetting('offline_active_model')).toBe('gemma-2b');
  });

  test('a second model becomes active and the first stays ready (its card offers "Activate")', async () => {
    const model = await startedModel();
    await loaded(model, 'gemma-2b');
    await loaded(model, 'phi-3.5-mini');
    expect(model.activeModel.value).toBe('phi-3.5-mini');
    expect(model.stateOf('gemma-2b').status).toBe('ready');
    expect(await getSetting('offline_active_model')).toBe('phi-3.5-mini');
    expect(kit.unloaded).toEqual(['gemma-2-2b-it-q4f16_1-MLC']);
  });

  test('a second download while one runs marks only its own card as error', async () => {
    const model = await startedModel();
    const first = model.load('gemma-2b');
    await expect.poll(() => kit.pending.length).toBe(1);
    await model.load('llama-3.2-1b');
    expect(model.stateOf('llama-3.2-1b')).toEqual({ status: 'error', progress: 0, progressText: '', error: 'Another model is loading' });
    expect(model.stateOf('gemma-2b').status).toBe('downloading');
    kit.pending[0]!.finish();
    await first;
    expect(model.activeModel.value).toBe('gemma-2b');
  });

  test('a failed load after a success keeps the earlier active mark but hides the test card', async () => {
    const model = await startedModel();
    await loaded(model, 'gemma-2b');
    const done = model.load('phi-3.5-mini');
    await expect.poll(() => kit.pending.length).toBe(1);
    kit.pending[0]!.fail('Out of GPU memory');
    await done;
    expect(model.stateOf('phi-3.5-mini')).toMatchObject({ status: 'error', error: 'Out of GPU memory' });
    expect(model.activeModel.value).toBe('gemma-2b');
    expect(model.showTestCard.value).toBe(false);
    expect(await getSetting('offline_active_model')).toBe('gemma-2b');
  });
});

describe('test chat', () => {
  test('streams the answer with the short system prompt and keeps the question', async () => {
    const model = await startedModel();
    await loaded(model, 'llama-3.2-1b');
    const seen: string[] = [];
    const stop = model.answer.subscribe((value) => seen.push(value));
    model.question.value = '  What is 2+2? ';
    await model.ask();
    stop();
    expect(seen).toEqual(['', 'Hello', 'Hello from', 'Hello from the device.']);
    expect(kit.requests[0]).toMatchObject({
      messages: [
        { role: 'system', content: 'You are a helpful assistant. Be concise.' },
        { role: 'user', content: 'What is 2+2?' },
      ],
      stream: true,
    });
    expect([model.generating.value, model.question.value]).toEqual([false, '  What is 2+2? ']);
  });

  test('a failing answer reads "Error: {message}" and the model stays loaded', async () => {
    const model = await startedModel();
    await loaded(model, 'llama-3.2-1b');
    kit.answerPieces = ['Part', '!GPU device lost'];
    model.question.value = 'hi';
    await model.ask();
    expect(model.answer.value).toBe('Error: GPU device lost');
    expect(model.showTestCard.value).toBe(true);
  });

  test.each([
    ['a blank question', '   ', true],
    ['no loaded model', 'hello', false],
  ])('%s calls nothing', async (_case, question, load) => {
    const model = await startedModel();
    if (load) await loaded(model, 'gemma-2b');
    model.question.value = question;
    expect(model.canAsk.value).toBe(question.trim() !== '');
    await model.ask();
    expect(kit.requests).toEqual([]);
    expect(model.answer.value).toBe('');
  });
});

test('unload releases the model, resets every card and the setting; a download still running sets its card again', async () => {
  const model = await startedModel();
  await loaded(model, 'gemma-2b');
  await loaded(model, 'phi-3.5-mini');
  await model.unload();
  expect(runtime.isReady()).toBe(false);
  expect([model.activeModel.value, model.loadStates.value, model.showTestCard.value]).toEqual([null, {}, false]);
  expect(await getSetting('offline_active_model')).toBe('');

  const running = model.load('llama-3.2-1b');
  await expect.poll(() => kit.pending.length).toBe(1);
  await model.unload();
  expect(model.stateOf('llama-3.2-1b').status).toBe('not_loaded');
  kit.pending[0]!.finish();
  await running;
  expect(model.stateOf('llama-3.2-1b').status).toBe('ready');
  expect(model.activeModel.value).toBe('llama-3.2-1b');
});
