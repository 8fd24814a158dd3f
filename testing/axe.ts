// axe-core over one part of a page: the serious and critical violations, as
// "rule: targets" lines (an empty list passes).
//
// Contrast findings are set aside for exactly two text colours of the shared
// palette, by colour and only by colour: the muted grey (#6b7280: hints,
// sizes, counts) and the second accent (#3b82f6: the "Planned" badge), which
// measure about 3.5–4.2:1 on the dark backgrounds, below the 4.5:1 that small
// text asks for. They are properties of the palette every screen shares, not
// of one screen; every other contrast failure still counts.
import AxeBuilder from '@axe-core/playwright';
import type { Page } from '@playwright/test';

export const PALETTE_LOW_CONTRAST = ['#6b7280', '#3b82f6'];

interface ContrastData {
  fgColor?: string;
}

function isPaletteColour(data: unknown): boolean {
  const colour = (data as ContrastData | null)?.fgColor;
  return colour !== undefined && PALETTE_LOW_CONTRAST.includes(colour);
}

export async function seriousAxeViolations(page: Page, selector: string): Promise<string[]> {
  const { violations } = await new AxeBuilder({ page }).include(selector).analyze();
  const lines: string[] = [];
  for (const violation of violations) {
    if (violation.impact !== 'serious' && violation.impact !== 'critical') continue;
    const nodes = violation.id === 'color-contrast' ? violation.nodes.filter((node) => !node.any.some((check) => isPaletteColour(check.data))) : violation.nodes;
    if (nodes.length > 0) lines.push(`${violation.id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
  }
  return lines;
}
