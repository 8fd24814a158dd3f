// The one set of colours, spacing steps, font sizes and corner radii that
// every screen draws with. The whole interface is dark. Sizes are
// device-independent pixels. The same tokens exist as CSS custom properties
// (see themeVariables) for style sheets; inline styles use the values here.

export const colors = {
  bg: {
    primary: '#030712',
    secondary: '#111827',
    tertiary: '#1f2937',
    input: '#1f2937',
  },
  text: {
    primary: '#f3f4f6',
    secondary: '#9ca3af',
    muted: '#6b7280',
    inverse: '#030712',
  },
  accent: {
    primary: '#22d3ee',
    secondary: '#3b82f6',
    gradient: ['#3b82f6', '#22d3ee'],
  },
  status: {
    success: '#34d399',
    warning: '#fbbf24',
    error: '#f87171',
    local: '#34d399',
    online: '#3b82f6',
  },
  border: {
    primary: '#374151',
    secondary: '#1f2937',
    accent: 'rgba(34, 211, 238, 0.3)',
  },
} as const;

export const spacing = { xs: 4, sm: 8, md: 16, lg: 24, xl: 32, xxl: 48 } as const;

export const fontSize = { xs: 12, sm: 14, md: 16, lg: 18, xl: 24, xxl: 32, hero: 48 } as const;

export const borderRadius = { sm: 8, md: 12, lg: 16, xl: 24, full: 9999 } as const;

export const theme = { colors, spacing, fontSize, borderRadius } as const;
export type Theme = typeof theme;

/**
 * A translucent variant of a six-digit colour: the two hex alpha digits are
 * appended ("#22d3ee" + "20" → "#22d3ee20"). Anything else comes back
 * unchanged, so a wrong call shows the opaque colour instead of no colour.
 */
export function withAlpha(color: string, alpha: string): string {
  if (!/^#[0-9a-fA-F]{6}$/.test(color) || !/^[0-9a-fA-F]{2}$/.test(alpha)) return color;
  return color + alpha;
}

// Group and key names in kebab case: fontSize.xl → font-size-xl.
function kebab(name: string): string {
  return name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
}

type Tree = { readonly [key: string]: string | number | Tree | readonly string[] };

function flatten(tree: Tree, prefix: string, unit: string, out: Record<string, string>): void {
  for (const [key, value] of Object.entries(tree)) {
    const name = `${prefix}-${kebab(key)}`;
    if (typeof value === 'number') out[name] = `${value}${unit}`;
    else if (typeof value === 'string') out[name] = value;
    else if (Array.isArray(value)) out[name] = value.join(', ');
    else flatten(value as Tree, name, unit, out);
  }
}

/**
 * Every token as a CSS custom property: "--cv-colors-bg-primary" → "#030712",
 * "--cv-spacing-md" → "16px", "--cv-font-size-xl" → "24px",
 * "--cv-border-radius-full" → "9999px". The gradient holds its two stops
 * separated by a comma, ready for linear-gradient(…, var(--cv-colors-accent-gradient)).
 */
export function themeVariables(): Record<string, string> {
  const out: Record<string, string> = {};
  for (const [group, tree] of Object.entries(theme)) flatten(tree, `--cv-${kebab(group)}`, 'px', out);
  return out;
}

/** Puts the tokens on an element (the document's root at start) as custom properties. */
export function applyThemeVariables(element: HTMLElement): void {
  for (const [name, value] of Object.entries(themeVariables())) element.style.setProperty(name, value);
}
