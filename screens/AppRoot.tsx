import { colors } from './theme';

// The root of the interface. For now it only lays the dark background over
// the whole window; the app frame with its tabs grows from here.
export function AppRoot() {
  return <div style={{ flex: 1, background: colors.bg.primary }} />;
}
