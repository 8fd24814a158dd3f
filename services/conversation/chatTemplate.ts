// How a conversation becomes one prompt for a GGUF model. A file that carries
// its own chat template (tokenizer.chat_template) is formatted by the runtime
// with that template. A file without one gets a template chosen here by its
// architecture and name; a model of no known family gets a plain transcript.
import type { ChatMessage } from './providers';

export type TemplateKind = 'chatml' | 'llama3' | 'gemma' | 'phi3' | 'plain';

/** The template family for a model without one of its own. */
export function chooseTemplate(architecture: string, name: string): TemplateKind {
  const seen = `${architecture} ${name}`.toLowerCase();
  if (seen.includes('qwen')) return 'chatml';
  if (/llama[- _.]?3/.test(seen)) return 'llama3';
  if (seen.includes('gemma')) return 'gemma';
  if (/phi[- _.]?3/.test(seen)) return 'phi3';
  if (seen.includes('chatml') || seen.includes('smollm')) return 'chatml';
  return 'plain';
}

/** The prompt for `messages` in template `kind`, ending where the assistant's answer begins. */
export function formatPrompt(kind: TemplateKind, messages: readonly ChatMessage[]): string {
  switch (kind) {
    case 'chatml':
      return messages.map((m) => `<|im_start|>${m.role}\n${m.content}<|im_end|>\n`).join('') + '<|im_start|>assistant\n';
    case 'llama3':
      return (
        '<|begin_of_text|>' +
        messages.map((m) => `<|start_header_id|>${m.role}<|end_header_id|>\n\n${m.content}<|eot_id|>`).join('') +
        '<|start_header_id|>assistant<|end_header_id|>\n\n'
      );
    case 'gemma': {
      // Gemma has no system turn: the system text opens the first user turn.
      const system = messages.filter((m) => m.role === 'system').map((m) => m.content);
      const turns = messages.filter((m) => m.role !== 'system');
      let first = true;
      return (
        turns
          .map((m) => {
            const role = m.role === 'assistant' ? 'model' : 'user';
            const lead = first && role === 'user' && system.length > 0 ? `${system.join('\n\n')}\n\n` : '';
            if (role === 'user') first = false;
            return `<start_of_turn>${role}\n${lead}${m.content}<end_of_turn>\n`;
          })
          .join('') + '<start_of_turn>model\n'
      );
    }
    case 'phi3':
      return messages.map((m) => `<|${m.role}|>\n${m.content}<|end|>\n`).join('') + '<|assistant|>\n';
    case 'plain':
      return messages.map((m) => `${m.role === 'system' ? 'System' : m.role === 'user' ? 'User' : 'Assistant'}: ${m.content}\n`).join('') + 'Assistant:';
  }
}
