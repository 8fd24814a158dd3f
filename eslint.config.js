// @ts-check
import js from '@eslint/js';
import globals from 'globals';
import tseslint from 'typescript-eslint';

// Imports are relative, and each layer may only reach the layers below it:
// platform ← storage ← services ← screens. Test support (testing/) is for
// tests only: no product file imports it, so none of it reaches dist/.
const relativeOnly = { regex: '^(@|~)/', message: 'Use relative imports.' };
/** @type {(forbidden: string[], why: string) => import('eslint').Linter.RuleEntry} */
const layerRule = (forbidden, why) => [
  'error',
  {
    patterns: [
      relativeOnly,
      { regex: `(^|/)(${forbidden.join('|')})(/|$)`, message: why },
    ],
  },
];
/** @param {string} folder */
const productFiles = (folder) => ({ files: [`${folder}/**/*.{ts,tsx}`], ignores: ['**/*.test.ts', '**/*.test.tsx'] });

export default tseslint.config(
  {
    ignores: ['dist/', 'dist-test/', 'node_modules/', '.out/', 'test-results/', 'playwright-report/', 'shell/', 'build*/'],
  },
  js.configs.recommended,
  tseslint.configs.recommendedTypeChecked,
  {
    languageOptions: {
      parserOptions: { projectService: true, tsconfigRootDir: import.meta.dirname },
    },
    rules: {
      '@typescript-eslint/consistent-type-imports': 'error',
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', ignoreRestSiblings: true }],
      eqeqeq: ['error', 'always'],
      'no-restricted-imports': ['error', { patterns: [relativeOnly] }],
    },
  },
  {
    ...productFiles('platform'),
    rules: { 'no-restricted-imports': layerRule(['storage', 'services', 'screens', 'testing'], 'platform/ is the bottom layer: it imports no other layer and no test support.') },
  },
  {
    ...productFiles('storage'),
    rules: { 'no-restricted-imports': layerRule(['services', 'screens', 'testing'], 'storage/ may import platform/ only, and no test support.') },
  },
  {
    ...productFiles('services'),
    rules: { 'no-restricted-imports': layerRule(['screens', 'testing'], 'services/ never imports screens/ or test support.') },
  },
  {
    ...productFiles('screens'),
    rules: { 'no-restricted-imports': layerRule(['testing'], 'screens/ never imports test support.') },
  },
  {
    // Configs and scripts run under Node and are not part of the typed program.
    files: ['**/*.js', '**/*.mjs', '**/*.cjs'],
    extends: [tseslint.configs.disableTypeChecked],
    languageOptions: { globals: globals.node },
  },
);
