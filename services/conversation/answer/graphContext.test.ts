// What the knowledge graph knows about the people and things a question names
// travels with the online answer's prompt, and only there.
import { beforeEach, expect, test } from 'vitest';
import { setMemoryFile, setSetting } from '../../../storage/sqlite';
import { replyJson } from '../../../testing/fakeService';
import { replyStream, sse } from '../../../testing/fakeStreamingServer';
import { useAnswerEngineFakes } from '../../../testing/answerEngineFakes';
import { refreshKnowledgeGraph } from '../../knowledge/knowledgeGraph';
import { answerMessage, type AnswerSink } from './answerMessage';

const BLOCK = ['## Known People & Things', '- Anna (person): designer, lives in Lisbon', '  - Anna in Lisbon (place)'].join('\n');

const fakes = useAnswerEngineFakes();

beforeEach(async () => {
  fakes.gemini.answer((request, response) =>
    request.path.includes(':streamGenerateContent')
      ? replyStream([sse({ candidates: [{ content: { parts: [{ text: 'Sure.' }] }, finishReason: 'STOP' }] })])(request, response)
      : replyJson({ candidates: [{ content: { parts: [{ text: '{}' }] } }] })(request, response),
  );
  fakes.privateServer.answer((request, response) =>
    request.path === '/v1/models'
      ? replyJson({ data: [{ id: 'llama3' }] })(request, response)
      : replyStream([sse({ choices: [{ delta: { content: 'Sure.' }, finish_reason: 'stop' }] }), 'data: [DONE]\n\n'])(request, response),
  );
  await setSetting('google_api_key', 'AIza-test');
  await setMemoryFile('CONTACTS.md', '- **Anna**: designer, lives in Lisbon');
  await refreshKnowledgeGraph();
});

async function ask(text: string): Promise<void> {
  const sink: AnswerSink = { live: () => undefined, show: () => undefined, mode: () => undefined, status: () => undefined, counted: () => undefined };
  await answerMessage({ text, history: [], onlineCountAtStart: 0, platformName: 'Linux x86_64', signal: new AbortController().signal }, sink);
}

/** Every prompt the answering services received, as sent. */
function prompts(): string[] {
  return [...fakes.gemini.requests.filter((request) => request.path.includes(':streamGenerateContent')), ...fakes.privateServer.requests.filter((request) => request.path.includes('/chat/'))].map(
    (request) => request.body,
  );
}

test.each([
  ['names an entity: the block goes along', 'What gift should I bring to anna next week?', true],
  ['names none: no block', 'What gift should I bring to my neighbour next week?', false],
])('online, a question that %s', async (_name, question, carries) => {
  await ask(question);
  const [prompt] = prompts();
  expect(prompt).toBeDefined();
  const system = JSON.stringify(JSON.parse(prompt!));
  expect(system.includes(JSON.stringify(BLOCK).slice(1, -1))).toBe(carries);
  if (!carries) expect(system).not.toContain('Known People & Things');
});

test('the private server on the local route gets no graph block', async () => {
  await setSetting('private_server_url', fakes.privateServer.url);
  await setSetting('private_server_enabled', 'true');
  await ask('hi anna');
  const sent = prompts();
  expect(sent).toHaveLength(1);
  expect(fakes.privateServer.requests.some((request) => request.path.includes('/chat/'))).toBe(true);
  expect(sent[0]).not.toContain('Known People & Things');
});
