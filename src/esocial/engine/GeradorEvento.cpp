/*
 * Turns TX2 text into an event's XML in three passes: the text is read into a tree of blocks and
 * fields, those are mapped onto a tree of element nodes by the vocabulary's paths, and the nodes
 * are emitted in schema order into a libxml2 document. Blocks and nodes share one arena and hold
 * views into the TX2 text, so both must stay alive until validation is over. Each emitted element
 * points to the line and key it came from, which lets a schema complaint be told in terms of the
 * TX2. A TX2 error throws at once, while schema violations are gathered and raised together.
 */
#include "esocial/engine/GeradorEvento.h"

#include "core/GeralDocumentos.h"
#include "esocial/engine/Erros.h"
#include "esocial/engine/Leiaute.h"
#include "esocial/engine/Vocabulario.h"
#include "esocial/engine/Xml.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <vector>

namespace zk::esocial {

namespace {

// The reading keeps views into the TX2 text, which outlives it.
struct Campo {
    // Never null once the field is stored: `le` throws before storing a key that the vocabulary
    // lacks.
    const EntradaVocabulario* def = nullptr;
    QStringView chave;
    QStringView valor;
    int linha = 0;
};

// The resource passed in serves both vectors, so a block's lists grow in the same arena as the
// block itself.
struct BlocoTx2 {
    explicit BlocoTx2(std::pmr::memory_resource* m)
        : campos(m)
        , filhos(m)
    {
    }
    QStringView nome; // block name, or the event type for the event itself
    QStringView marcador; // the line that opened it ("INCLUIREXAME_60")
    const EntradaVocabulario* def = nullptr; // null for the event
    int linha = 0;
    std::pmr::vector<Campo> campos;
    // Not owned; these point into `Leitura::blocos`.
    std::pmr::vector<BlocoTx2*> filhos;
};

// The key goes in twice, as the technical detail and as the field that a caller can use to find
// the place.
ErroESocial erroTx2(int linha, QStringView chave, const QString& texto)
{
    ErroESocial e(QStringLiteral("Linha %1 do TX2: %2").arg(linha).arg(texto), chave.toString());
    e.linha = linha;
    e.chave = chave.toString();
    return e;
}

struct Leitura {
    explicit Leitura(std::pmr::memory_resource* m)
        : blocos(m)
    {
    }
    const DefinicaoEvento* evento = nullptr;
    BlocoTx2* raiz = nullptr;
    // A deque because `emplace_back` leaves earlier blocks where they are. `raiz`, the stack of
    // open blocks and every `filhos` hold their addresses, which a growing vector would
    // invalidate.
    std::pmr::deque<BlocoTx2> blocos;
};

// `memoria` holds what the reading builds.
Leitura le(const QString& tx2, std::pmr::memory_resource* memoria)
{
    Leitura r(memoria);
    // The open blocks, outermost first; `back()` receives the current line. It is empty before the
    // event's marker and again after its closing line.
    std::pmr::vector<BlocoTx2*> pilha(memoria);
    bool fechado = false;
    // Blank lines count too, so the number in a message matches the line in the text.
    int n = 0;
    const QLatin1String incluir("INCLUIR"), salvar("SALVAR");
    for (const QStringView bruta : qTokenize(tx2, u'\n')) {
        ++n;
        // Trimming also drops the carriage return that a CRLF text leaves at the end of each line.
        const QStringView t = bruta.trimmed();
        if (t.isEmpty())
            continue;
        // The first line that is not blank decides the event, and its definition then governs
        // which blocks and keys the rest may use.
        if (!r.evento) {
            const QStringView tipo = t.startsWith(incluir) ? t.sliced(7) : QStringView();
            r.evento = definicaoEvento(tipo.toString());
            if (!r.evento)
                throw erroTx2(n, t,
                    QStringLiteral("o texto deve começar pelo marcador do evento (INCLUIR%1), não por \"%2\".")
                        .arg(tiposEvento().join(QStringLiteral(", INCLUIR")), t.left(60).toString()));
            r.raiz = &r.blocos.emplace_back(memoria);
            r.raiz->nome = tipo;
            r.raiz->marcador = t;
            r.raiz->linha = n;
            pilha.push_back(r.raiz);
            continue;
        }
        // This test must come before `pilha.back()`, since the stack is empty once the event is
        // closed. Blank lines at the end have already been passed over.
        if (fechado)
            throw erroTx2(n, t, QStringLiteral("conteúdo depois de SALVAR%1.").arg(r.evento->tipo));
        BlocoTx2* atual = pilha.back();
        // The vocabulary calls the event's own level by an empty block name, so at depth 1 the
        // event type must not be used for lookups.
        const QStringView blocoAtual = pilha.size() == 1 ? QStringView() : atual->nome;
        const qsizetype igual = t.indexOf(u'=');
        // A line with "=" is taken as a field even when it begins with a marker word: "INCLUIRX=1"
        // goes to the key lookup, not here.
        if (igual < 0 && t.startsWith(incluir)) {
            const QStringView nome = t.sliced(7);
            const EntradaVocabulario* def = r.evento->blocoDef(nome);
            if (!def)
                throw erroTx2(
                    n, t, QStringLiteral("bloco desconhecido no evento %1: %2.").arg(r.evento->leiaute, t.toString()));
            // `def->bloco` is the parent that the vocabulary demands, so a known block is still
            // refused at the wrong depth.
            if (def->bloco != blocoAtual)
                throw erroTx2(n, t,
                    QStringLiteral("o bloco %1 não pode ser aberto dentro de %2.")
                        .arg(nome.toString(),
                            blocoAtual.isEmpty() ? QStringLiteral("INCLUIR") + r.evento->tipo
                                                 : QStringLiteral("INCLUIR") + blocoAtual.toString()));
            BlocoTx2* b = &r.blocos.emplace_back(memoria);
            b->nome = nome;
            b->marcador = t;
            b->def = def;
            b->linha = n;
            pilha.push_back(b);
            atual->filhos.push_back(b);
            continue;
        }
        if (igual < 0 && t.startsWith(salvar)) {
            const QStringView nome = t.sliced(6);
            // Blocks close in the reverse order of their opening; closing an outer block while an
            // inner one is open ends here.
            if (nome != atual->nome)
                throw erroTx2(n, t,
                    QStringLiteral("%1 não fecha o bloco aberto, INCLUIR%2 (linha %3).")
                        .arg(t.toString(), atual->nome.toString())
                        .arg(atual->linha));
            pilha.pop_back();
            // Only the event's own closing line empties the stack, and that marks the text as
            // complete.
            fechado = pilha.empty();
            continue;
        }
        // Covers a line without "=" (-1) and one that starts with it (0), which would have an
        // empty key.
        if (igual <= 0)
            throw erroTx2(n, t, QStringLiteral("linha sem chave: \"%1\".").arg(t.left(60).toString()));
        // The first "=" splits the line, so "obs=a=b" gives the key "obs" and the value "a=b".
        const QStringView chave = t.left(igual).trimmed();
        const EntradaVocabulario* def = r.evento->chave(blocoAtual, chave);
        if (!def) {
            // Tells a misplaced key from an unknown one, to name the block where it belongs; an
            // empty owner is the event's own level.
            const auto dono = r.evento->blocoDaChave(chave);
            if (dono)
                throw erroTx2(n, chave,
                    QStringLiteral("a chave %1 fica fora do seu bloco (%2).")
                        .arg(chave.toString(),
                            dono->isEmpty() ? QStringLiteral("o próprio evento") : QStringLiteral("INCLUIR") + *dono));
            throw erroTx2(n, chave,
                QStringLiteral("chave desconhecida no evento %1: %2.").arg(r.evento->leiaute, chave.toString()));
        }
        // Compares vocabulary entries, within this block only: a block opened twice is two
        // `BlocoTx2`, and each may carry the key once. A key with an empty value counts as present
        // here.
        for (const Campo& c : atual->campos)
            if (c.def == def)
                throw erroTx2(n, chave,
                    QStringLiteral("a chave %1 se repete no bloco (primeira na linha %2).")
                        .arg(chave.toString())
                        .arg(c.linha));
        atual->campos.push_back({ def, chave, t.sliced(igual + 1).trimmed(), n });
    }
    if (!r.evento)
        throw erroTx2(n, {}, QStringLiteral("o texto está vazio."));
    // Reports the innermost open block at the line that opened it, rather than the end of the text
    // where the lack was noticed.
    if (!fechado) {
        const BlocoTx2* b = pilha.back();
        throw erroTx2(b->linha, b->nome,
            QStringLiteral("o bloco INCLUIR%1 não foi fechado (falta SALVAR%1).").arg(b->nome.toString()));
    }
    return r;
}

// The value as its element takes it: a view of the TX2 text, or of `proprio`
// when it had to be rewritten.
QStringView valorNormalizado(const Campo& c, QString& proprio)
{
    const QStringView v = c.valor;
    switch (c.def->tipo) {
    case TipoValor::Texto:
    case TipoValor::Obsoleto:
        return v;
    case TipoValor::Data: {
        // A cheap shape test ahead of the expression. "05/03/2024" becomes "2024-03-05";
        // "2024-03-05" passes unchanged. The calendar is not checked: "31/02/2024" becomes
        // "2024-02-31" and is left to the schema.
        if (v.size() != 10 || v[2] != u'/' || v[5] != u'/')
            return v;
        static const QRegularExpression br(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
        const auto m = br.match(v);
        if (!m.hasMatch())
            return v;
        proprio = m.captured(3) + u'-' + m.captured(2) + u'-' + m.captured(1);
        return proprio;
    }
    case TipoValor::Decimal: {
        proprio = v.toString();
        proprio.replace(u',', u'.');
        static const QRegularExpression num(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
        // Trailing zeros go only from a number with a decimal point: "12,500" becomes "12.5",
        // "10,00" becomes "10." and then "10", and "100" keeps its zeros. Text that does not match
        // the pattern keeps just the comma replacement.
        if (num.match(proprio).hasMatch() && proprio.contains(u'.')) {
            while (proprio.endsWith(u'0'))
                proprio.chop(1);
            if (proprio.endsWith(u'.'))
                proprio.chop(1);
        }
        return proprio;
    }
    case TipoValor::Documento:
        proprio = Geral::NormalizaCNPJ(v.toString());
        return proprio;
    }
    return v;
}

// Returns a copy that does not depend on the TX2 text or on a buffer of the caller.
QString valorNormalizado(const Campo& c)
{
    QString proprio;
    return valorNormalizado(c, proprio).toString();
}

// Where an element came from, for the schema's complaints.
struct Origem {
    int linha = 0;
    QStringView chave;
};

// One element to be emitted: a leaf with a value or a group with children. Its address must not
// change while the document is in use, because `emite` stores a pointer to `origem` in the XML
// node.
struct No {
    explicit No(std::pmr::memory_resource* m)
        : filhos(m)
    {
    }
    const QByteArray* nome = nullptr; // the vocabulary's
    // Views either the TX2 text or this node's own `valorProprio`.
    QStringView valor;
    QString valorProprio;
    bool folha = false;
    int ordem = 0;
    Origem origem;
    std::pmr::vector<No*> filhos;

    bool vazio() const
    {
        if (folha)
            return valor.isEmpty();
        // A group without children is empty too, as `all_of` is true over nothing; a block whose
        // fields are all blank therefore leaves no element behind.
        return std::all_of(filhos.begin(), filhos.end(), [](const No* f) { return f->vazio(); });
    }
};

struct Montador {
    explicit Montador(std::pmr::memory_resource* m)
        : nos(m)
    {
    }
    // A deque for the same reason as the blocks: parents keep the addresses of their children.
    std::pmr::deque<No> nos; // every node but the event's

    No* novoNo(No* pai, const Segmento& s, const Origem& o)
    {
        // Hands the deque's own arena to the new node for its list of children.
        No& f = nos.emplace_back(nos.get_allocator().resource());
        f.nome = &s.nome;
        f.ordem = s.ordem;
        f.origem = o;
        pai->filhos.push_back(&f);
        return &f;
    }

    // The node of the path's elements `de` to `ate` (exclusive) of `e` below
    // `base`, which stands for the elements before `de`; the last one is
    // created anew when `novo`.
    No* garante(No* base, const EntradaVocabulario& e, size_t de, size_t ate, bool novo, const Origem& o)
    {
        No* no = base;
        for (size_t i = de; i < ate; ++i) {
            const Segmento& s = e.segmentos[i];
            No* achado = nullptr;
            // Elements on the way are shared: "ideEmpregador/tpInsc" and "ideEmpregador/nrInsc"
            // end up under one ideEmpregador. With `novo`, the last element skips the search, so a
            // repeated block gets an element of its own under the same parents. Among several
            // matches the last one created is taken.
            if (!(novo && i == ate - 1))
                for (No* f : no->filhos)
                    if (!f->folha && *f->nome == s.nome)
                        achado = f;
            no = achado ? achado : novoNo(no, s, o);
        }
        return no;
    }

    // `nivel`: how many elements of the paths `no` stands for.
    void preenche(No* no, size_t nivel, const BlocoTx2& b)
    {
        for (const Campo& c : b.campos) {
            // A path no longer than `nivel` has no element below this node. The test also keeps
            // `ultimo` below from wrapping around on an empty path.
            if (c.def->tipo == TipoValor::Obsoleto || c.def->segmentos.size() <= nivel)
                continue;
            QString proprio;
            const QStringView v = valorNormalizado(c, proprio);
            if (v.isEmpty())
                continue; // an empty value leaves its element out
            const Origem o { c.linha, c.chave };
            const size_t ultimo = c.def->segmentos.size() - 1;
            // The groups above the leaf are found or created, but the leaf itself is always new.
            No* f = novoNo(garante(no, *c.def, nivel, ultimo, false, o), c.def->segmentos[ultimo], o);
            f->folha = true;
            if (proprio.isEmpty())
                f->valor = v;
            else {
                // `proprio` dies with this iteration, so the text moves into the node and the view
                // is taken again from there.
                f->valorProprio = std::move(proprio);
                f->valor = f->valorProprio;
            }
        }
        for (const BlocoTx2* filho : b.filhos) {
            // Paths are counted from the event, not from the parent block. A block with a path of
            // 3 elements under level 0 shares the first two and creates the third, and its fields
            // then continue from segment 3.
            const size_t fim = filho->def->segmentos.size();
            No* n = garante(no, *filho->def, nivel, fim, true, { filho->linha, filho->marcador });
            preenche(n, fim, *filho);
        }
    }
};

// `buf` holds the UTF-8 text of `v`, NUL-terminated.
void utf8(QStringView v, QByteArray& buf)
{
    // Pure ASCII text is copied byte by byte into the buffer's existing storage; one character
    // beyond it sends the whole value through the full conversion.
    for (const QChar c : v)
        if (c.unicode() >= 0x80) {
            buf = v.toUtf8();
            return;
        }
    buf.resize(v.size());
    char* o = buf.data();
    for (const QChar c : v)
        *o++ = char(c.unicode());
}

// Each element keeps its origin in libxml2's field for the application.
void emite(xmlNodePtr pai, xmlNsPtr ns, No& no, QByteArray& buf)
{
    // Schema order, keeping the TX2's among equals (repeated blocks): an
    // insertion sort, as the children are few and mostly in order already.
    for (size_t i = 1; i < no.filhos.size(); ++i)
        for (size_t j = i; j > 0 && no.filhos[j]->ordem < no.filhos[j - 1]->ordem; --j)
            std::swap(no.filhos[j], no.filhos[j - 1]);
    for (No* f : no.filhos) {
        if (f->vazio())
            continue; // the schemas refuse empty elements
        xmlNodePtr x;
        if (f->folha) {
            // One buffer serves the whole tree, as libxml2 copies the text. `xmlNewTextChild` also
            // escapes "&" and "<", which `xmlNewChild` would take as markup of an entity.
            utf8(f->valor, buf);
            x = xmlNewTextChild(pai, ns, BAD_CAST f->nome->constData(), BAD_CAST buf.constData());
        } else {
            x = xmlNewChild(pai, ns, BAD_CAST f->nome->constData(), nullptr);
            emite(x, ns, *f, buf);
        }
        x->_private = &f->origem;
    }
}

Origem origemDe(const xmlNode* no)
{
    const auto* o = no ? static_cast<const Origem*>(no->_private) : nullptr;
    return o ? *o : Origem {};
}

QString campoDe(const Campo* c)
{
    return c ? c->valor.toString() : QString();
}

const Campo* campoRaiz(const BlocoTx2& b, const QString& caminho)
{
    // Looks at the block's own fields only, not at those of nested blocks.
    for (const Campo& c : b.campos)
        if (c.def->caminho == caminho)
            return &c;
    return nullptr;
}

// "yyyyMMddHHmmss", written by hand: the locale's formatter costs as much as
// the rest of the Id.
QString carimbo(const QDateTime& quando)
{
    const QDate d = quando.date();
    const QTime t = quando.time();
    // The digit writer below assumes a valid date and a four-digit year; anything else goes to
    // Qt's formatter.
    if (!d.isValid() || !t.isValid() || d.year() < 1000 || d.year() > 9999)
        return quando.toString(QStringLiteral("yyyyMMddHHmmss"));
    QString r(14, Qt::Uninitialized);
    QChar* o = r.data();
    // Fills the digits from right to left and then moves on: 7 in two digits is written as "07".
    const auto poe = [&o](int v, int digitos) {
        for (int i = digitos - 1; i >= 0; --i, v /= 10)
            o[i] = QChar(u'0' + v % 10);
        o += digitos;
    };
    poe(d.year(), 4);
    poe(d.month(), 2);
    poe(d.day(), 2);
    poe(t.hour(), 2);
    poe(t.minute(), 2);
    poe(t.second(), 2);
    return r;
}

// "ID", the inscription type and number, the time and the sequence (1 to
// 99999) in 5 digits.
QString idDe(int tpInsc, const QString& insc, const QString& ts, int sequencia)
{
    QString r;
    // 8 is "ID" (2), the type digit (1) and the sequence (5); with 14 characters each of
    // inscription and time the Id has 36.
    r.reserve(8 + insc.size() + ts.size());
    r += QStringLiteral("ID");
    r += QString::number(tpInsc);
    r += insc;
    r += ts;
    char16_t seq[5];
    // Fills from the right with zeros: 42 becomes "00042". Higher digits would be lost, so callers
    // check the range first.
    for (int i = 4; i >= 0; --i, sequencia /= 10)
        seq[i] = char16_t(u'0' + sequencia % 10);
    r += QStringView(seq, 5);
    return r;
}

// The parsed schema of an event (esquema() parses each file once).
const xmlSchema* esquemaDoEvento(const QString& pasta, const Leiaute& l, const DefinicaoEvento& d)
{
    return esquema(QDir(pasta).filePath(l.pasta + u'/' + d.arquivoEsquema));
}

} // namespace

QString geraIdEvento(int tpInsc, const QString& nrInsc, const QDateTime& quando, std::optional<int> sequencia)
{
    // The number as the event informs it in ideEmpregador (a CNPJ's root or
    // the whole CNPJ, a CPF), completed with zeros.
    const QString insc = nrInsc.leftJustified(14, u'0', true);
    // The inscription above is padded on the right and cut at 14: the root "12345678" becomes
    // "12345678000000".
    const QString ts = carimbo(quando);
    if (sequencia) {
        if (*sequencia < 1 || *sequencia > 99999)
            throw ErroESocial(QStringLiteral("Sequência do identificador do evento inválida: %1.").arg(*sequencia));
        return idDe(tpInsc, insc, ts, *sequencia);
    }
    static std::mutex mutex;
    static QHash<QString, std::pair<QString, int>> sequencias;
    int seq = 1;
    {
        std::lock_guard lock(mutex);
        // Keeps just the last second and its count for each inscription. A new entry has an empty
        // time, so it takes the second branch and starts at 1; two more events in that second get
        // 2 and 3.
        auto& s = sequencias[QString::number(tpInsc) + insc];
        if (s.first == ts)
            seq = ++s.second;
        else
            s = { ts, 1 };
    }
    if (seq > 99999)
        throw ErroESocial(QStringLiteral("Limite de eventos do mesmo empregador no mesmo segundo atingido."));
    return idDe(tpInsc, insc, ts, seq);
}

EventoGerado geraEvento(const QString& tx2, const Leiaute& l, const QString& pastaEsquemas,
    const std::function<QDateTime()>& agora, std::optional<int> sequencia)
{
    iniciaXml();
    // The reading and the tree live on the stack while they fit: an event
    // is a few dozen lines and elements.
    std::array<std::byte, 16384> pilha;
    // Declared before everything that allocates from it, hence destroyed last. Beyond 16384 bytes
    // it goes on to the heap, and memory is released only at the end.
    std::pmr::monotonic_buffer_resource memoria(pilha.data(), pilha.size());
    const Leitura lido = le(tx2, &memoria);
    const DefinicaoEvento& d = *lido.evento;

    // Stands for the event element itself, so it is not among the builder's nodes and the filling
    // starts at level 0.
    No raizEvento(&memoria);
    Montador m(&memoria);
    m.preenche(&raizEvento, 0, *lido.raiz);

    const Campo* tp = campoRaiz(*lido.raiz, QStringLiteral("ideEmpregador/tpInsc"));
    const Campo* nr = campoRaiz(*lido.raiz, QStringLiteral("ideEmpregador/nrInsc"));
    // Normalised as the XML's value is, so the number in the Id agrees with the one in
    // ideEmpregador.
    const QString nrInsc = nr ? valorNormalizado(*nr) : QString();
    EventoGerado r;
    r.tipo = d.tipo;
    r.tpAmb = campoDe(campoRaiz(*lido.raiz, QStringLiteral("ideEvento/tpAmb")));
    // A missing or non-numeric type counts as 0 here; the Id is still built, and the schema judges
    // the fields afterwards.
    r.id = geraIdEvento(campoDe(tp).toInt(), nrInsc, agora ? agora() : QDateTime::currentDateTime(), sequencia);

    DocXml doc(xmlNewDoc(BAD_CAST "1.0"));
    xmlNodePtr eSocial = xmlNewNode(nullptr, BAD_CAST "eSocial");
    const QByteArray ns = l.namespaceEvento(d.elemento).toUtf8();
    xmlNsPtr nsp = xmlNewNs(eSocial, BAD_CAST ns.constData(), nullptr);
    // `xmlNewNs` merely declares the namespace on the root; this call puts the root in it.
    xmlSetNs(eSocial, nsp);
    xmlDocSetRootElement(doc.get(), eSocial);
    const QByteArray elemento = d.elemento.toUtf8();
    xmlNodePtr evt = xmlNewChild(eSocial, nsp, BAD_CAST elemento.constData(), nullptr);
    const QByteArray id = r.id.toUtf8();
    xmlNewProp(evt, BAD_CAST "Id", BAD_CAST id.constData());
    // The root and the event element come from no key, so complaints about them point to the
    // event's marker.
    Origem doEvento { lido.raiz->linha, lido.raiz->marcador };
    eSocial->_private = &doEvento;
    evt->_private = &doEvento;
    QByteArray buf;
    emite(evt, nsp, raizEvento, buf);

    QList<ErroValidacao> erros = valida(esquemaDoEvento(pastaEsquemas, l, d), doc.get());
    // The signature is added when the event is signed.
    erros.removeIf([eSocial](const ErroValidacao& e) {
        // Both conditions are needed: other complaints on the root, and those on any other
        // element, must remain. It relies on the expected element being named in libxml2's
        // message.
        return e.no == eSocial && e.mensagem.contains(QStringLiteral("xmldsig#}Signature"));
    });
    if (!erros.isEmpty()) {
        QStringList detalhes;
        for (const ErroValidacao& e : erros) {
            const Origem o = origemDe(e.no);
            detalhes << QStringLiteral("%1 (linha %2): %3")
                            .arg(o.chave.isEmpty() ? QStringLiteral("?") : o.chave.toString())
                            .arg(o.linha)
                            .arg(e.mensagem);
        }
        // The first violation supplies the line and key of the exception; all of them go into its
        // detail and occurrences.
        const Origem o = origemDe(erros.first().no);
        const QString chave = o.chave.toString();
        ErroESocial ex(QStringLiteral("O evento %1 não atende ao esquema do leiaute %2: campo %3 (linha %4 do TX2): %5")
                           .arg(d.leiaute, l.nome, chave.isEmpty() ? QStringLiteral("?") : chave)
                           .arg(o.linha)
                           .arg(erros.first().mensagem),
            detalhes.join(u'\n'));
        ex.linha = o.linha;
        ex.chave = chave;
        ex.ocorrencias = detalhes;
        throw ex;
    }
    r.xml = serializa(doc.get());
    return r;
}

} // namespace zk::esocial
