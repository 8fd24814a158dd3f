// One introduction page: emoji, title, subtitle, the details box, the page
// dots and the button that moves on.
import type { IntroPage as IntroPageContent } from './content';
import { TEXTS } from './content';

interface Props {
  page: IntroPageContent;
  index: number;
  count: number;
  detailsWidth: number;
  onNext: () => void;
  onSkip: () => void;
}

export function IntroPage({ page, index, count, detailsWidth, onNext, onSkip }: Props) {
  const last = index === count - 1;
  return (
    <main class="cv-onboarding" aria-labelledby="cv-onboarding-title">
      <div class="cv-onboarding-skip-row">
        {last ? null : (
          <button type="button" class="cv-onboarding-skip" onClick={onSkip}>
            {TEXTS.skip}
          </button>
        )}
      </div>
      <div class="cv-onboarding-center">
        <div class="cv-onboarding-emoji" aria-hidden="true">
          {page.emoji}
        </div>
        <h1 id="cv-onboarding-title" class="cv-onboarding-title">
          {page.title}
        </h1>
        <p class="cv-onboarding-subtitle">{page.subtitle}</p>
      </div>
      <ul class="cv-onboarding-details" style={{ width: `${detailsWidth}px` }}>
        {page.details.map((line) => (
          <li key={line} class="cv-onboarding-detail">
            {line}
          </li>
        ))}
      </ul>
      <div class="cv-onboarding-dots" role="img" aria-label={`Page ${index + 1} of ${count}`}>
        {Array.from({ length: count }, (_, dot) => (
          <span key={dot} class={dot === index ? 'cv-onboarding-dot cv-onboarding-dot-current' : 'cv-onboarding-dot'} />
        ))}
      </div>
      <button type="button" class="cv-onboarding-primary" onClick={onNext}>
        {last ? TEXTS.setUp : TEXTS.next}
      </button>
    </main>
  );
}
