export function AppRoot() {
  return <div style={{ flex: 1, background: '#030712' }} />;
}
