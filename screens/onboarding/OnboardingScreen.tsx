// What a new user sees before the tabbed frame: the introduction pages, then
// the key step. There is no way back: page 1 → page 2 → key step, or "Skip"
// from page 1 straight to the key step.
import { useState } from 'preact/hooks';
import { INTRO_PAGES } from './content';
import { IntroPage } from './IntroPage';
import { KeyStep } from './KeyStep';
import './onboarding.css';

// The details box is as wide as the window at start minus 64; it does not follow resizing.
const DETAILS_INSET = 64;

export function OnboardingScreen({ onComplete }: { onComplete: () => void | Promise<void> }) {
  const [pageIndex, setPageIndex] = useState(0);
  const [keyStep, setKeyStep] = useState(false);
  const [detailsWidth] = useState(() => Math.max(0, window.innerWidth - DETAILS_INSET));

  const page = INTRO_PAGES[pageIndex];
  if (keyStep || !page) return <KeyStep onComplete={onComplete} />;
  const last = pageIndex === INTRO_PAGES.length - 1;
  return (
    <IntroPage
      page={page}
      index={pageIndex}
      count={INTRO_PAGES.length}
      detailsWidth={detailsWidth}
      onNext={() => (last ? setKeyStep(true) : setPageIndex(pageIndex + 1))}
      onSkip={() => setKeyStep(true)}
    />
  );
}
