// The one set of colours, spacing steps, font sizes and corner radii that
// every screen draws with. The whole interface is dark. Sizes are
// device-independent pixels. Translucent variants are made by appending two
// hex alpha digits to a six-digit colour (colors.accent.primary + '20').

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
