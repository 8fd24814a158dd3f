// The integrations (Ideas tab) screen. Until it is built, its tab shows the title and a note.
import { ComingSoon } from '../ui/ComingSoon';

export function IntegrationsScreen() {
  return <ComingSoon title="🔌 Integrations" />;
}
