// The offline AI screen. Until it is built, its tab shows the title and a note.
import { ComingSoon } from '../ui/ComingSoon';

export function OfflineScreen() {
  return <ComingSoon title="⚡ Offline AI" />;
}
