import { createHash } from 'node:crypto';
import { describe, expect, test } from 'vitest';
import { SYSTEM_PROMPT, buildSystemPrompt } from './prompt';

const sha256 = (text: string) => createHash('sha256').update(text, 'utf8').digest('hex');

describe('SYSTEM_PROMPT', () => {
  test('is the base prompt character for character', () => {
    // SHA-256 of the published base prompt's UTF-8 text, including its final line break.
    expect(sha256(SYSTEM_PROMPT)).toBe('e78e6f8681eaa4e1063d8f7aee148b1cc27e10e79b9ac4b9deae8a99234a610d');
  });
});

describe('buildSystemPrompt', () => {
  const PERSONALITY = '\n## Your Personality\nTone: calm\n';
  const PROFILE = '\n## User Profile\n- **Name**: Ada\n';
  const MEMORY = '\n## User Context (from device memory)\n## Memory\n- tea\n';

  // Every combination of the three contexts: sections always follow in the
  // order personality, profile, memory whatever the argument order.
  test.each([
    { memory: '', profile: '', personality: '', tail: '' },
    { memory: '## Memory\n- tea', profile: '', personality: '', tail: MEMORY },
    { memory: '', profile: '- **Name**: Ada', personality: '', tail: PROFILE },
    { memory: '', profile: '', personality: 'Tone: calm', tail: PERSONALITY },
    { memory: '## Memory\n- tea', profile: '- **Name**: Ada', personality: '', tail: PROFILE + MEMORY },
    { memory: '## Memory\n- tea', profile: '', personality: 'Tone: calm', tail: PERSONALITY + MEMORY },
    { memory: '', profile: '- **Name**: Ada', personality: 'Tone: calm', tail: PERSONALITY + PROFILE },
    {
      memory: '## Memory\n- tea',
      profile: '- **Name**: Ada',
      personality: 'Tone: calm',
      tail: PERSONALITY + PROFILE + MEMORY,
    },
  ])('memory=$memory profile=$profile personality=$personality', ({ memory, profile, personality, tail }) => {
    expect(buildSystemPrompt(memory, profile, personality)).toBe(SYSTEM_PROMPT + tail);
  });

  test('a context of blanks is present', () => {
    expect(buildSystemPrompt('', '', ' ')).toBe(`${SYSTEM_PROMPT}\n## Your Personality\n \n`);
  });

  test('an online search block alone makes the user-context section, starting with two line breaks', () => {
    const search = '\n\n## Web Search Results\n1. Result';
    expect(buildSystemPrompt(search, '', '')).toBe(
      `${SYSTEM_PROMPT}\n## User Context (from device memory)\n\n\n## Web Search Results\n1. Result\n`,
    );
  });

  test('missing contexts from untyped callers add no section', () => {
    const untyped = buildSystemPrompt as (...args: unknown[]) => string;
    expect(untyped(undefined, null, undefined)).toBe(SYSTEM_PROMPT);
  });
});
