// Base addresses of the outside services. The defaults live in
// config/services.json, which the shell also reads to build the web view's
// CORS allowlist; a build can override each one with a VITE_ variable, and
// tests point them at local fake servers with configureServices().
import defaults from '../config/services.json' with { type: 'json' };

export interface ServiceConfig {
  /** The maker's hosted service: chat proxy, integrations. */
  proxyBaseUrl: string;
  anthropicBaseUrl: string;
  openaiBaseUrl: string;
  geminiBaseUrl: string;
  duckduckgoBaseUrl: string;
  /** The maker's website, which carries the knowledge feed. */
  knowledgeBaseUrl: string;
  /** The hosted account service. */
  supabaseUrl: string;
  supabaseAnonKey?: string;
}

type UrlKey = Exclude<keyof ServiceConfig, 'supabaseAnonKey'>;

/** Which build variable overrides which address. */
export const ENV_NAMES: Readonly<Record<UrlKey, keyof ImportMetaEnv>> = {
  proxyBaseUrl: 'VITE_PROXY_BASE_URL',
  anthropicBaseUrl: 'VITE_ANTHROPIC_BASE_URL',
  openaiBaseUrl: 'VITE_OPENAI_BASE_URL',
  geminiBaseUrl: 'VITE_GEMINI_BASE_URL',
  duckduckgoBaseUrl: 'VITE_DUCKDUCKGO_BASE_URL',
  knowledgeBaseUrl: 'VITE_KNOWLEDGE_BASE_URL',
  supabaseUrl: 'VITE_SUPABASE_URL',
};

const URL_KEYS = Object.keys(ENV_NAMES) as UrlKey[];

/** A usable base address without trailing slashes (callers append "/api/..."), or null. */
export function normalizeBaseUrl(value: string): string | null {
  const trimmed = value.trim().replace(/\/+$/, '');
  try {
    const url = new URL(trimmed);
    return url.protocol === 'http:' || url.protocol === 'https:' ? trimmed : null;
  } catch {
    return null;
  }
}

/** The build's configuration: the defaults, with every non-empty, valid VITE_ override applied. */
export function resolveServiceConfig(env: Partial<Record<string, string | undefined>>): ServiceConfig {
  const config = {} as ServiceConfig;
  for (const key of URL_KEYS) {
    const override = env[ENV_NAMES[key]]?.trim();
    const chosen = override ? normalizeBaseUrl(override) : null;
    if (override && !chosen) {
      console.warn(`[Config] Ignoring ${ENV_NAMES[key]}: not an http(s) address; using ${defaults[key]}`);
    }
    config[key] = chosen ?? defaults[key];
  }
  const anonKey = env.VITE_SUPABASE_ANON_KEY?.trim();
  if (anonKey) config.supabaseAnonKey = anonKey;
  return Object.freeze(config);
}

// import.meta.env exists only under Vite (build, dev server, Vitest).
const env: Partial<ImportMetaEnv> = import.meta.env ?? {};
const buildConfig = resolveServiceConfig(env);
let active: ServiceConfig = buildConfig;

// Test builds of the shell name fake services on loopback for the page (the
// bridge object's testServices); release builds never inject it. Only the
// page's test build (Vite's "test" mode: `npm run build:test`, and Vitest)
// takes them up: in every other build this is gone.
// (Vite replaces import.meta.env.MODE with the build's mode, so the check folds away.)
const testBuild = import.meta.env !== undefined && import.meta.env.MODE === 'test';
const injected: unknown = testBuild ? (globalThis as { __CORVANTA__?: { testServices?: unknown } }).__CORVANTA__?.testServices : undefined;
if (typeof injected === 'object' && injected !== null) {
  try {
    active = configureServices(injected);
    console.info('[Config] Using the test services named by the test build of the shell.');
  } catch (error) {
    console.warn('[Config] Ignoring the test services:', error instanceof Error ? error.message : error);
  }
}

/** The addresses in effect. */
export function getServiceConfig(): ServiceConfig {
  return active;
}

/**
 * Replaces the addresses in effect with the build's, changed by `overrides`
 * (tests call this to reach their fake servers). Returns the new set.
 */
export function configureServices(overrides: Partial<ServiceConfig> = {}): ServiceConfig {
  const next: ServiceConfig = { ...buildConfig };
  for (const key of URL_KEYS) {
    const value = overrides[key];
    if (value === undefined) continue;
    const normalized = normalizeBaseUrl(value);
    if (!normalized) throw new TypeError(`configureServices: ${key} is not an http(s) address: ${value}`);
    next[key] = normalized;
  }
  if (overrides.supabaseAnonKey !== undefined) next.supabaseAnonKey = overrides.supabaseAnonKey;
  active = Object.freeze(next);
  return active;
}
