import { describe, expect, test } from 'vitest';
import { parseCommand, modelListText, type ChatCommand } from './commands';
import { hostSystemOf, setupGuideText, type HostSystem } from './setupGuide';

describe('parseCommand', () => {
  test.each<[string, ChatCommand | null]>([
    ['/setup', { kind: 'setup' }],
    ['can you help me install ollama', { kind: 'setup' }],
    ['  How To Run Local models?', { kind: 'setup' }],
    ['Помоги настроить сервер', { kind: 'setup' }],
    ['/model', { kind: 'modelList' }],
    ['  /MODEL  ', { kind: 'modelList' }],
    ['/models', null],
    ['/model Opus', { kind: 'modelSwitch', modelId: 'claude-opus-4-6-20250605' }],
    ['/model\tgemini', { kind: 'modelSwitch', modelId: 'gemini-2.5-flash' }],
    ['/model Foo', { kind: 'modelSwitch', modelId: 'foo' }],
    ['/model   my model  ', { kind: 'modelSwitch', modelId: 'my model' }],
    ['/modelopus', null],
    ['what model are you?', null],
    // The setup guide is tested first.
    ['/model /setup', { kind: 'setup' }],
  ])('%j → %j', (text, expected) => {
    expect(parseCommand(text)).toEqual(expected);
  });
});

describe('model list', () => {
  test('marks the selected row and names it', () => {
    const text = modelListText('gpt-4o-2024-11-20');
    expect(text.startsWith('🧠 **Current model:** 🟢 GPT-4o\n\n⬜ 🔄 Auto\n⬜ 🟣 Claude 4.6 Opus\n')).toBe(true);
    expect(text).toContain('\n✅ 🟢 GPT-4o\n⬜ 🟢 GPT-4o Mini\n');
    expect(text.endsWith('🔵 Gemini 2.5 Flash\n\nType model name to switch, e.g.:\n`/model opus` or `/model gemini`')).toBe(true);
  });

  test('an id the table lacks is named as it is, with no row marked', () => {
    const text = modelListText('foo');
    expect(text.startsWith('🧠 **Current model:** foo\n')).toBe(true);
    expect(text).not.toContain('✅');
  });
});

describe('setup guide', () => {
  test.each<[string, HostSystem]>([
    ['MacIntel', 'macOS'],
    ['macOS', 'Linux'],
    ['Win32', 'Windows'],
    ['Windows', 'Windows'],
    ['Linux x86_64', 'Linux'],
    ['', 'Linux'],
  ])('platform %j is %s', (name, system) => {
    expect(hostSystemOf(name)).toBe(system);
  });

  test.each<[HostSystem, string, string]>([
    ['macOS', '`brew install ollama` or download from [https://ollama.com/download](https://ollama.com/download)', '```\nlaunchctl setenv OLLAMA_ORIGINS "corvanta://localhost"\n```\nThen restart Ollama app (quit + reopen).'],
    ['Windows', 'Download from [https://ollama.com/download](https://ollama.com/download)', 'Set system environment variable `OLLAMA_ORIGINS=corvanta://localhost` and restart Ollama.'],
    ['Linux', '`curl -fsSL https://ollama.com/install.sh | sh`', '```\nOLLAMA_ORIGINS=corvanta://localhost ollama serve\n```'],
  ])('on %s installs and opens the server to the app alone', (system, install, access) => {
    const text = setupGuideText(system);
    expect(text.startsWith(`# 🖥️ Local AI Setup Guide\n\n**Your platform:** ${system}\n\n## Step 1 — Install Ollama\n${install}\n\n## Step 2`)).toBe(true);
    expect(text).toContain(`## Step 3 — Enable browser access\n${access}\n\n## Step 4 — Connect\n`);
    expect(text).not.toContain('*"');
    expect(text).not.toContain('=*');
    expect(text.endsWith('- "how to connect from my phone?"')).toBe(true);
  });
});
