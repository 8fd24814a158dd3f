// The table of bad calls that the shell is held to as well
// (testing/badCalls.json, run natively by shell/tests/bad_calls_test.cpp):
// without a shell, invoke() and the credential client must refuse each with
// exactly the shell's text.
import { beforeAll, describe, expect, test, vi } from 'vitest';
import table from '../testing/badCalls.json' with { type: 'json' };
import type { CommandName } from './commands';
import type { CredentialKey } from './credentialKeys';
import { invoke } from './invoke';

beforeAll(() => {
  // The one-time notes that stand-ins are in use.
  vi.spyOn(console, 'info').mockImplementation(() => undefined);
});

describe('commands without a shell', () => {
  test.each(table.commands)('refuses $case', async ({ command, args, error }) => {
    const call = invoke(command as CommandName, args as never);
    await expect(call).rejects.toBe(error);
  });
});

describe('credentials without a shell', () => {
  async function callCredential(operation: string, args: Record<string, unknown>): Promise<unknown> {
    const { credentials } = await import('./credentials');
    const key = args.key as CredentialKey;
    if (operation === 'get') return credentials.get(key);
    if (operation === 'getMany') return credentials.getMany(args.keys as CredentialKey[]);
    if (operation === 'delete') return credentials.remove(key);
    return credentials.set(key, args.value as string);
  }

  test.each(table.credentials)('refuses $case', async ({ operation, args, error }) => {
    await expect(callCredential(operation, args)).rejects.toBe(error);
  });
});
