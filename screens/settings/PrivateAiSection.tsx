// "🔒 Private AI": the private or local AI server connection. Its place in
// the page is kept here; the section itself is built separately.
export function PrivateAiSection() {
  return null;
}
