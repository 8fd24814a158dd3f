// What follows an online answer once it is finished: the memory it confirms,
// the user's own remember, forget and private commands, the periodic
// background work and the daily log line. Of a stopped answer nothing is
// learned, while the user's own commands in the question still run.
import { analyzePatterns, forgetMemory, markPrivate } from '../../../facts/facts';
import { appendDailyLog, appendMemory } from '../../../memory/memory';
import { runAutoDigest } from '../../../memory/rawDigest';
import { hookSystem } from '../../../memory/rawLog';
import { yieldToPage } from '../../../../platform/yieldToPage';
import { assistantEntry, newEntryId } from '../entries';
import type { RouteAnswer } from '../finish';
import { confirmedBullets, forgetConfirmationText, forgetLogText, forgetQuery, privateLogText, privateQuery, rememberText } from '../memoryCommands';
import type { Run } from '../run';

/** Starts background work without waiting; its failure must not reach the run. */
function inBackground(work: () => Promise<unknown>): void {
  try {
    work().catch(() => undefined);
  } catch {
    // A starter that throws before giving a promise is as ignorable as one that rejects.
  }
}

export async function afterOnlineAnswer(run: Run, answer: RouteAnswer): Promise<void> {
  const { text, onlineCountAtStart: count } = run;
  const { content, stopped } = answer;
  if (!stopped) {
    try {
      for (const bullet of confirmedBullets(content)) await appendMemory(bullet);
    } catch {
      // Answer-confirmed memory is a convenience; the user's own "remember" below is what counts.
    }
    // The knowledge graph learns from this exchange through the memory files
    // fact extraction writes (finish.ts starts it); it rebuilds when they change.
    await yieldToPage();
  }
  if (count > 0 && count % 10 === 0) inBackground(runAutoDigest);
  // Consolidation is not started here: it removes entries, and only after the user has seen which (Settings).

  const remembered = rememberText(text);
  if (remembered) {
    await appendMemory(remembered.text);
    if (remembered.fromRest) console.log('✅ Memory saved:', remembered.text);
  }

  const forgetRest = forgetQuery(text);
  if (forgetRest) {
    const removed = await forgetMemory(forgetRest);
    hookSystem(forgetLogText(removed, forgetRest));
    if (removed > 0) {
      const confirmation = forgetConfirmationText(removed, forgetRest);
      run.sink.show(assistantEntry(newEntryId('forget'), confirmation, 'local', 'corvanta'));
      await run.unsaved.save('the answer', 'assistant', confirmation, 'corvanta', 'local');
    }
  }

  const privateRest = privateQuery(text);
  if (privateRest) {
    await markPrivate(privateRest);
    hookSystem(privateLogText(privateRest));
  }

  if (count > 0 && count % 5 === 0) inBackground(analyzePatterns);
  await appendDailyLog(`Q: ${Array.from(text).slice(0, 100).join('')}... → online`);
}
