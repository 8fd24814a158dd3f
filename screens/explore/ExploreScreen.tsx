// The Explore tab: a hub of three cards, each opening a page that for now
// explains what will appear there. A page returns to the hub only through its
// back link, and the choice survives visits to other tabs.
import { useSignal } from '@preact/signals';
import { useEffect, useRef } from 'preact/hooks';
import { withAlpha } from '../ui/theme';
import { EXPLORE_CARDS, type ExploreCard } from './exploreCards';
import './explore.css';

function CardRow({ card, onOpen }: { card: ExploreCard; onOpen: () => void }) {
  return (
    <button type="button" class="cv-explore-card" onClick={onOpen}>
      <span class="cv-explore-icon" style={{ background: withAlpha(card.color, '20') }} aria-hidden="true">
        {card.icon}
      </span>
      <span class="cv-explore-card-text">
        <span class="cv-explore-card-title">{card.title}</span>
        <span class="cv-explore-card-description">{card.description}</span>
      </span>
      <span class="cv-explore-chevron" aria-hidden="true">
        ›
      </span>
    </button>
  );
}

function CardPage({ card, onBack }: { card: ExploreCard; onBack: () => void }) {
  const back = useRef<HTMLButtonElement>(null);
  useEffect(() => back.current?.focus(), []);
  return (
    <main class="cv-explore">
      <button ref={back} type="button" class="cv-explore-back" onClick={onBack}>
        ← Back to Explore
      </button>
      <div class="cv-explore-scroll">
        <h1 class="cv-explore-title">{card.pageTitle}</h1>
        <div class="cv-explore-empty">
          <span class="cv-explore-empty-icon" aria-hidden="true">
            {card.pageIcon}
          </span>
          <h2 class="cv-explore-empty-title">{card.title}</h2>
          <p class="cv-explore-empty-text">{card.pageText}</p>
        </div>
      </div>
    </main>
  );
}

export function ExploreScreen() {
  const open = useSignal<ExploreCard['key'] | null>(null);
  const opener = useRef<ExploreCard['key'] | null>(null);
  const list = useRef<HTMLUListElement>(null);
  const card = EXPLORE_CARDS.find((item) => item.key === open.value);

  // Back on the hub, focus returns to the card that was opened.
  useEffect(() => {
    if (open.value !== null || opener.current === null) return;
    const index = EXPLORE_CARDS.findIndex((item) => item.key === opener.current);
    list.current?.querySelectorAll('button')[index]?.focus();
  }, [open.value]);

  if (card) return <CardPage card={card} onBack={() => (open.value = null)} />;
  return (
    <main class="cv-explore">
      <div class="cv-explore-scroll cv-explore-hub">
        <h1 class="cv-explore-title">Explore</h1>
        <p class="cv-explore-subtitle">Your AI agent's brain, visualized</p>
        <ul ref={list} class="cv-explore-list">
          {EXPLORE_CARDS.map((item) => (
            <li key={item.key}>
              <CardRow
                card={item}
                onOpen={() => {
                  opener.current = item.key;
                  open.value = item.key;
                }}
              />
            </li>
          ))}
        </ul>
      </div>
    </main>
  );
}
