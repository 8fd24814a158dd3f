// The strip shown while the network is down, with how many questions wait
// for it. It fades in when the network goes and disappears at once when it
// comes back.
import { useEffect, useState } from 'preact/hooks';
import { watchNetworkState as onNetworkChange } from '../../services/conversation/network';

export function OfflineBanner({ queued = 0 }: { queued?: number }) {
  const [offline, setOffline] = useState(false);
  useEffect(() => onNetworkChange((state) => setOffline(!state.isConnected)), []);
  if (!offline) return null;
  return (
    <div class="cv-offline-banner" role="status">
      📵 Offline — messages will queue for later
      {queued > 0 && <span class="cv-offline-count"> · {queued} queued</span>}
    </div>
  );
}
