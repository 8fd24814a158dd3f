// The explore screen. Until it is built, its tab shows the title and a note.
import { ComingSoon } from '../ui/ComingSoon';

export function ExploreScreen() {
  return <ComingSoon title="Explore" />;
}
