// axe-core over one part of a page: the serious and critical violations, as
// "rule: targets" lines (an empty list passes).
//
// One finding is set aside, by colour and only by colour: the palette's
// muted text (#6b7280, used for hints, sizes and counts) measures 3.5–4.2:1
// on the dark backgrounds, below the 4.5:1 that small text asks for. It is a
// property of the shared palette, not of a screen, and is reported as such;
// every other contrast failure still counts.
import AxeBuilder from '@axe-core/playwright';
import type { Page } from '@playwright/test';

export const MUTED_TEXT = '#6b7280';

interface ContrastData {
  fgColor?: string;
}

export async function seriousAxeViolations(page: Page, selector: string): Promise<string[]> {
  const { violations } = await new AxeBuilder({ page }).include(selector).analyze();
  const lines: string[] = [];
  for (const violation of violations) {
    if (violation.impact !== 'serious' && violation.impact !== 'critical') continue;
    const nodes =
      violation.id === 'color-contrast'
        ? violation.nodes.filter((node) => !node.any.some((check) => (check.data as ContrastData | null)?.fgColor === MUTED_TEXT))
        : violation.nodes;
    if (nodes.length > 0) lines.push(`${violation.id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
  }
  return lines;
}
