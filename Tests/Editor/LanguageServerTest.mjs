// Opens scenarios in the YAML language server, as an editor does, and checks what it says of them against the
// scenario schema: a diagnostic on the line of a misspelt step keyword and of an unknown expectation key, the
// step keywords offered at a step, and a step's meaning on hover. The files point at the schema with a modeline.
//
// Usage: node LanguageServerTest.mjs   (from any folder; the server is the one installed beside this file)

import { spawn } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const Here = dirname(fileURLToPath(import.meta.url));
const ServerProgram = join(Here, 'node_modules', 'yaml-language-server', 'bin', 'yaml-language-server');
const TimeLimitMs = 60000;

const Failures = [];
function Check(Holds, What) {
	console.log(`${Holds ? 'ok  ' : 'FAIL'} ${What}`);
	if (!Holds) {
		Failures.push(What);
	}
}

/** A language server on stdio, spoken to in JSON-RPC with Content-Length framing. */
class FLanguageServer {
	constructor() {
		this.Process = spawn(process.execPath, [ServerProgram, '--stdio'], { stdio: ['pipe', 'pipe', 'inherit'] });
		this.Buffer = Buffer.alloc(0);
		this.NextId = 1;
		this.Pending = new Map();
		this.Diagnostics = new Map();
		this.DiagnosticWaiters = [];
		this.Process.stdout.on('data', (Chunk) => this.Receive(Chunk));
	}

	Receive(Chunk) {
		this.Buffer = Buffer.concat([this.Buffer, Chunk]);
		for (;;) {
			const HeaderEnd = this.Buffer.indexOf('\r\n\r\n');
			if (HeaderEnd < 0) {
				return;
			}
			const Length = Number(/Content-Length: *(\d+)/i.exec(this.Buffer.subarray(0, HeaderEnd).toString())[1]);
			if (this.Buffer.length < HeaderEnd + 4 + Length) {
				return;
			}
			const Message = JSON.parse(this.Buffer.subarray(HeaderEnd + 4, HeaderEnd + 4 + Length).toString('utf8'));
			this.Buffer = this.Buffer.subarray(HeaderEnd + 4 + Length);
			this.Handle(Message);
		}
	}

	Handle(Message) {
		if (Message.id !== undefined && Message.method === undefined) {
			this.Pending.get(Message.id)?.(Message);
			this.Pending.delete(Message.id);
		} else if (Message.id !== undefined) {
			// A request of the server's: the settings it asks for, and nothing for the rest.
			const Result = Message.method === 'workspace/configuration' ? Message.params.items.map((Item) => (Item.section === 'yaml' ? Settings.yaml : null)) : null;
			this.Send({ jsonrpc: '2.0', id: Message.id, result: Result });
		} else if (Message.method === 'textDocument/publishDiagnostics') {
			this.Diagnostics.set(Message.params.uri, Message.params.diagnostics);
			this.DiagnosticWaiters = this.DiagnosticWaiters.filter((Waiter) => !Waiter());
		}
	}

	Send(Message) {
		const Body = Buffer.from(JSON.stringify(Message), 'utf8');
		this.Process.stdin.write(`Content-Length: ${Body.length}\r\n\r\n`);
		this.Process.stdin.write(Body);
	}

	Request(Method, Params) {
		const Id = this.NextId++;
		return new Promise((Resolve, Reject) => {
			this.Pending.set(Id, (Message) => (Message.error ? Reject(new Error(`${Method}: ${Message.error.message}`)) : Resolve(Message.result)));
			this.Send({ jsonrpc: '2.0', id: Id, method: Method, params: Params });
		});
	}

	Notify(Method, Params) {
		this.Send({ jsonrpc: '2.0', method: Method, params: Params });
	}

	/** The first diagnostics published for the file that hold any. */
	DiagnosticsOf(Uri) {
		return new Promise((Resolve) => {
			const Waiter = () => {
				const Found = this.Diagnostics.get(Uri);
				if (Found && Found.length > 0) {
					Resolve(Found);
					return true;
				}
				return false;
			};
			if (!Waiter()) {
				this.DiagnosticWaiters.push(Waiter);
			}
		});
	}
}

// Offline: no schema catalogue is fetched; the files name their schema themselves.
const Settings = { yaml: { validate: true, completion: true, hover: true, schemaStore: { enable: false }, schemas: {} } };

/** A file of this folder: its URI, text and lines. */
function Open(Server, Name) {
	const Path = join(Here, 'Files', Name);
	const Text = readFileSync(Path, 'utf8');
	const Uri = pathToFileURL(Path).href;
	Server.Notify('textDocument/didOpen', { textDocument: { uri: Uri, languageId: 'yaml', version: 1, text: Text } });
	return { Uri, Lines: Text.split('\n') };
}

function LineOf(File, Text) {
	return File.Lines.findIndex((Line) => Line.includes(Text));
}

function Show(Label, Value) {
	console.log(`${Label}:\n${JSON.stringify(Value, null, 2)}`);
}

async function Main() {
	if (!existsSync(ServerProgram)) {
		throw new Error(`no language server at ${ServerProgram}: scripts/test installs it (npm ci --prefix Tests/Editor --ignore-scripts)`);
	}
	const Server = new FLanguageServer();
	await Server.Request('initialize', {
		processId: process.pid,
		rootUri: pathToFileURL(Here).href,
		capabilities: {
			textDocument: {
				completion: { completionItem: { snippetSupport: false, documentationFormat: ['markdown', 'plaintext'] } },
				hover: { contentFormat: ['markdown', 'plaintext'] },
				publishDiagnostics: {},
			},
			workspace: { configuration: true },
		},
	});
	Server.Notify('initialized', {});
	Server.Notify('workspace/didChangeConfiguration', { settings: Settings });

	const Misspelt = Open(Server, 'misspelt-step.yaml');
	const MisspeltDiagnostics = await Server.DiagnosticsOf(Misspelt.Uri);
	Show('diagnostics of misspelt-step.yaml', MisspeltDiagnostics);
	const StepLine = LineOf(Misspelt, '- tikc');
	Check(MisspeltDiagnostics.some((Diagnostic) => Diagnostic.range.start.line === StepLine), `misspelt-step.yaml: a diagnostic on line ${StepLine + 1}, the line of 'tikc'`);

	const Unknown = Open(Server, 'unknown-expectation-key.yaml');
	const UnknownDiagnostics = await Server.DiagnosticsOf(Unknown.Uri);
	Show('diagnostics of unknown-expectation-key.yaml', UnknownDiagnostics);
	const KeyLine = LineOf(Unknown, 'atached:');
	Check(UnknownDiagnostics.some((Diagnostic) => Diagnostic.range.start.line === KeyLine), `unknown-expectation-key.yaml: a diagnostic on line ${KeyLine + 1}, the line of 'atached'`);

	// An empty step at the end of the list: what may stand there.
	const EmptyStepLine = Misspelt.Lines.findIndex((Line) => Line === '  -');
	const Completion = await Server.Request('textDocument/completion', { textDocument: { uri: Misspelt.Uri }, position: { line: EmptyStepLine, character: 4 } });
	const Labels = (Array.isArray(Completion) ? Completion : Completion.items).map((Item) => Item.label);
	Show(`completion at line ${EmptyStepLine + 1}, an empty step`, Labels);
	const Keywords = ['start', 'end', 'tick', 'wait', 'add', 'select', 'expect', 'shutdown', 'load', 'explain', 'snapshot'];
	Check(Keywords.every((Keyword) => Labels.some((Label) => Label === Keyword || Label.startsWith(`${Keyword}:`))), `completion offers the step keywords (${Keywords.join(', ')})`);

	const TickLine = LineOf(Unknown, '- tick');
	const Hover = await Server.Request('textDocument/hover', { textDocument: { uri: Unknown.Uri }, position: { line: TickLine, character: 5 } });
	Show(`hover at line ${TickLine + 1}, on 'tick'`, Hover);
	Check(JSON.stringify(Hover ?? {}).includes('the core ticker advances'), 'hover on a step tells what it does, as FORMAT.md does');

	await Server.Request('shutdown', null);
	Server.Notify('exit', null);
	Server.Process.stdin.end();
	console.log(`${4 - Failures.length} passed, ${Failures.length} failed`);
	process.exit(Failures.length > 0 ? 1 : 0);
}

setTimeout(() => {
	console.log(`FAIL the language server did not answer within ${TimeLimitMs / 1000} s`);
	process.exit(1);
}, TimeLimitMs).unref();

Main().catch((Error) => {
	console.log(`FAIL ${Error.message}`);
	process.exit(1);
});
