// The root of the interface: runs the start-up steps, then shows onboarding
// or the tabbed frame, with the one dialog host above both. While start-up
// runs it draws only the empty dark container.
import { useCallback, useEffect, useLayoutEffect, useState } from 'preact/hooks';
import { startAutoSync } from '../services/account/autoSync';
import { startKnowledgeGraph } from '../services/knowledge/knowledgeGraph';
import { setSetting } from '../storage/sqlite';
import { AccountProvider } from './accountContext';
import { lazyScreen } from './frame/lazyScreen';
import { ONBOARDING_DONE_SETTING, runStartup, type OnboardingDecision } from './frame/startup';
import { TabFrame } from './frame/TabFrame';
import { DialogHost } from './ui/dialogs';
import './ui/base.css';

// Only first launches need it, so it stays out of the start-up bundle.
const OnboardingScreen = lazyScreen(() => import('./onboarding/OnboardingScreen').then((m) => m.OnboardingScreen));

// Start-up and, when onboarding is needed, its screen's code, fetched before the
// decision is drawn: the first frame after the empty container shows the
// finished screen, not a blank one that fills in a frame later.
async function decideStart(): Promise<OnboardingDecision> {
  const decision = await runStartup();
  if (decision === 'needed') await OnboardingScreen.preload();
  return decision;
}

export function AppRoot() {
  const [decision, setDecision] = useState<OnboardingDecision>('undecided');

  // A layout effect runs as soon as the empty container is rendered, not after
  // it has been painted, so start-up does not wait a frame for nothing.
  useLayoutEffect(() => {
    let live = true;
    void decideStart().then((result) => {
      if (live) setDecision(result);
    });
    return () => {
      live = false;
    };
  }, []);
  // Copies changes to the cloud while sync is on and an account is signed in; idle otherwise.
  useEffect(() => {
    const autoSync = startAutoSync();
    return () => autoSync.stop();
  }, []);
  // Keeps the knowledge graph in step with the memory files it is built from.
  useEffect(() => {
    const graph = startKnowledgeGraph();
    return () => graph.stop();
  }, []);

  const completeOnboarding = useCallback(async () => {
    try {
      await setSetting(ONBOARDING_DONE_SETTING, 'true');
    } catch (error) {
      // The user has finished; keep them moving. The next launch shows onboarding again.
      console.error('Could not record finished onboarding:', error);
    }
    setDecision('done');
  }, []);

  return (
    <div class="cv-app">
      {decision === 'needed' ? <OnboardingScreen onComplete={completeOnboarding} /> : null}
      {decision === 'done' ? (
        <AccountProvider>
          <TabFrame />
        </AccountProvider>
      ) : null}
      <DialogHost />
    </div>
  );
}
