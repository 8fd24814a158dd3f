// Markdown for assistant answers. Answers are untrusted input: raw HTML is
// shown as text, only web and mail links become links (every other scheme
// stays plain text), and an image is never loaded — it becomes a link that
// shows its alt text and destination, so an injected image address cannot
// carry data away. A link's title shows its real destination.
import MarkdownIt, { type RendererRule } from 'markdown-it';
import { isOpenableAddress } from '../../platform/outsidePages';

const md = new MarkdownIt('default', { html: false, linkify: true, typographer: false, breaks: true });

md.validateLink = (address: string) => isOpenableAddress(address);

const escape = md.utils.escapeHtml;

const renderDefault: RendererRule = (tokens, idx, options, _env, self) => self.renderToken(tokens, idx, options);
const linkOpen = md.renderer.rules.link_open ?? renderDefault;

md.renderer.rules.link_open = (tokens, idx, options, env, self) => {
  const token = tokens[idx]!;
  const href = String(token.attrGet('href') ?? '');
  token.attrSet('title', href);
  token.attrSet('target', '_blank');
  token.attrSet('rel', 'noopener noreferrer nofollow');
  return linkOpen(tokens, idx, options, env, self);
};

md.renderer.rules.image = (tokens, idx, options, env, self) => {
  const token = tokens[idx]!;
  const src = String(token.attrGet('src') ?? '');
  const alt = self.renderInlineAsText(token.children ?? [], options, env) || 'image';
  return `<a href="${escape(src)}" title="${escape(src)}" target="_blank" rel="noopener noreferrer nofollow" class="cv-md-image">🖼️ ${escape(alt)} (${escape(src)})</a>`;
};

/** The answer as HTML that holds no markup of the answer's own. */
export function renderMarkdown(text: string): string {
  return md.render(text);
}
