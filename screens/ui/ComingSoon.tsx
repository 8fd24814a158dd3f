// What a tab shows until its screen is built: the screen's title and one line.
import './screen.css';

export const COMING_SOON_NOTE = 'This screen is coming soon.';

export function ComingSoon({ title }: { title: string }) {
  return (
    <main class="cv-screen cv-coming-soon">
      <h1 class="cv-screen-title">{title}</h1>
      <p class="cv-screen-note">{COMING_SOON_NOTE}</p>
    </main>
  );
}
