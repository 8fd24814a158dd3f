// The hosted service (server/) driven over HTTP by the app's own client
// modules, against fake upstreams on loopback. Needs the built server:
// CORVANTA_SERVER_BIN, or build/test/server/corvanta-server.
import { join, resolve } from 'node:path';
import { defineConfig, mergeConfig } from 'vitest/config';
import viteConfig from './vite.config';

const reportDir = process.env.CORVANTA_REPORT_DIR;
// The PostgreSQL run writes a report of its own.
const reportName = process.env.CORVANTA_TEST_POSTGRES_HOST ? 'vitest-server-postgres.json' : 'vitest-server.json';

export default mergeConfig(
  viteConfig,
  defineConfig({
    test: {
      include: ['server/tests/**/*.test.ts'],
      environment: 'node',
      testTimeout: 60000,
      hookTimeout: 60000,
      reporters: reportDir ? ['default', ['json', { outputFile: join(resolve(reportDir), reportName) }]] : ['default'],
    },
  }),
);
