import { afterEach, describe, expect, test, vi } from 'vitest';
import defaults from '../config/services.json' with { type: 'json' };
import { configureServices, getServiceConfig, resolveServiceConfig } from './config';

const { _comment, ...defaultUrls } = defaults;

afterEach(() => {
  configureServices();
  vi.restoreAllMocks();
});

describe('build configuration', () => {
  test('defaults to the addresses in config/services.json', () => {
    expect(resolveServiceConfig({})).toEqual(defaultUrls);
  });

  test.each([
    ['a valid override', { VITE_OPENAI_BASE_URL: 'http://127.0.0.1:9000' }, { openaiBaseUrl: 'http://127.0.0.1:9000' }],
    ['an override with trailing slashes', { VITE_PROXY_BASE_URL: 'https://proxy.test//' }, { proxyBaseUrl: 'https://proxy.test' }],
    ['a blank override', { VITE_GEMINI_BASE_URL: '  ' }, {}],
    ['an override that is not http(s)', { VITE_SUPABASE_URL: 'file:///etc/passwd' }, {}],
    ['an override that is no address', { VITE_DUCKDUCKGO_BASE_URL: 'duckduckgo' }, {}],
    ['the account service key', { VITE_SUPABASE_ANON_KEY: ' anon-key ' }, { supabaseAnonKey: 'anon-key' }],
  ])('applies %s', (_name, env, changes) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    expect(resolveServiceConfig(env)).toEqual({ ...defaultUrls, ...changes });
  });
});

describe('configureServices', () => {
  test('points chosen services elsewhere and keeps the rest', () => {
    configureServices({ anthropicBaseUrl: 'http://127.0.0.1:4000/', supabaseAnonKey: 'k' });
    expect(getServiceConfig()).toEqual({ ...defaultUrls, anthropicBaseUrl: 'http://127.0.0.1:4000', supabaseAnonKey: 'k' });
  });

  test('each call starts again from the build configuration', () => {
    configureServices({ proxyBaseUrl: 'http://127.0.0.1:1' });
    configureServices({ knowledgeBaseUrl: 'http://127.0.0.1:2' });
    expect(getServiceConfig()).toEqual({ ...defaultUrls, knowledgeBaseUrl: 'http://127.0.0.1:2' });
    expect(Object.isFrozen(getServiceConfig())).toBe(true);
  });

  test('refuses an address that is not http(s), leaving the configuration as it was', () => {
    configureServices({ openaiBaseUrl: 'http://127.0.0.1:3' });
    expect(() => configureServices({ openaiBaseUrl: 'javascript:alert(1)' })).toThrow(/openaiBaseUrl/);
    expect(getServiceConfig().openaiBaseUrl).toBe('http://127.0.0.1:3');
  });
});
