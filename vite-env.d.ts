/// <reference types="vite/client" />

// Build-time overrides of the outside services' addresses (see platform/config.ts).
interface ImportMetaEnv {
  readonly VITE_PROXY_BASE_URL?: string;
  readonly VITE_ANTHROPIC_BASE_URL?: string;
  readonly VITE_OPENAI_BASE_URL?: string;
  readonly VITE_GEMINI_BASE_URL?: string;
  readonly VITE_DUCKDUCKGO_BASE_URL?: string;
  readonly VITE_KNOWLEDGE_BASE_URL?: string;
  readonly VITE_SUPABASE_URL?: string;
  readonly VITE_SUPABASE_ANON_KEY?: string;
}

/** The app's version (package.json), set by the build. */
declare const __APP_VERSION__: string;

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
