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
#include <memory>
#include <mutex>

namespace zk::esocial {

namespace {

struct Campo {
    const EntradaVocabulario* def = nullptr;
    QString chave;
    QString valor;
    int linha = 0;
};

struct BlocoTx2 {
    QString nome; // block name, or the event type for the event itself
    const EntradaVocabulario* def = nullptr; // null for the event
    int linha = 0;
    std::vector<Campo> campos;
    std::vector<std::unique_ptr<BlocoTx2>> filhos;
};

ErroESocial erroTx2(int linha, const QString& chave, const QString& texto)
{
    ErroESocial e(QStringLiteral("Linha %1 do TX2: %2").arg(linha).arg(texto), chave);
    e.linha = linha;
    e.chave = chave;
    return e;
}

struct Leitura {
    const DefinicaoEvento* evento = nullptr;
    std::unique_ptr<BlocoTx2> raiz;
};

Leitura le(const QString& tx2)
{
    Leitura r;
    std::vector<BlocoTx2*> pilha;
    bool fechado = false;
    int n = 0;
    const QStringList linhas = tx2.split(u'\n');
    for (const QString& bruta : linhas) {
        ++n;
        const QString t = bruta.trimmed();
        if (t.isEmpty())
            continue;
        if (!r.evento) {
            const QString tipo = t.startsWith(QStringLiteral("INCLUIR")) ? t.mid(7) : QString();
            r.evento = definicaoEvento(tipo);
            if (!r.evento)
                throw erroTx2(n, t,
                    QStringLiteral("o texto deve começar pelo marcador do evento (INCLUIR%1), não por \"%2\".")
                        .arg(tiposEvento().join(QStringLiteral(", INCLUIR")), t.left(60)));
            r.raiz = std::make_unique<BlocoTx2>();
            r.raiz->nome = tipo;
            r.raiz->linha = n;
            pilha.push_back(r.raiz.get());
            continue;
        }
        if (fechado)
            throw erroTx2(n, t, QStringLiteral("conteúdo depois de SALVAR%1.").arg(r.evento->tipo));
        BlocoTx2* atual = pilha.back();
        const QString blocoAtual = pilha.size() == 1 ? QString() : atual->nome;
        const int igual = t.indexOf(u'=');
        if (igual < 0 && t.startsWith(QStringLiteral("INCLUIR"))) {
            const QString nome = t.mid(7);
            const EntradaVocabulario* def = r.evento->blocoDef(nome);
            if (!def)
                throw erroTx2(n, t, QStringLiteral("bloco desconhecido no evento %1: %2.").arg(r.evento->leiaute, t));
            if (def->bloco != blocoAtual)
                throw erroTx2(n, t,
                    QStringLiteral("o bloco %1 não pode ser aberto dentro de %2.")
                        .arg(nome,
                            blocoAtual.isEmpty() ? QStringLiteral("INCLUIR") + r.evento->tipo
                                                 : QStringLiteral("INCLUIR") + blocoAtual));
            auto b = std::make_unique<BlocoTx2>();
            b->nome = nome;
            b->def = def;
            b->linha = n;
            pilha.push_back(b.get());
            atual->filhos.push_back(std::move(b));
            continue;
        }
        if (igual < 0 && t.startsWith(QStringLiteral("SALVAR"))) {
            const QString nome = t.mid(6);
            if (nome != atual->nome)
                throw erroTx2(n, t,
                    QStringLiteral("%1 não fecha o bloco aberto, INCLUIR%2 (linha %3).")
                        .arg(t, atual->nome)
                        .arg(atual->linha));
            pilha.pop_back();
            fechado = pilha.empty();
            continue;
        }
        if (igual <= 0)
            throw erroTx2(n, t, QStringLiteral("linha sem chave: \"%1\".").arg(t.left(60)));
        const QString chave = t.left(igual).trimmed();
        const EntradaVocabulario* def = r.evento->chave(blocoAtual, chave);
        if (!def) {
            const auto dono = r.evento->blocoDaChave(chave);
            if (dono)
                throw erroTx2(n, chave,
                    QStringLiteral("a chave %1 fica fora do seu bloco (%2).")
                        .arg(chave,
                            dono->isEmpty() ? QStringLiteral("o próprio evento") : QStringLiteral("INCLUIR") + *dono));
            throw erroTx2(
                n, chave, QStringLiteral("chave desconhecida no evento %1: %2.").arg(r.evento->leiaute, chave));
        }
        for (const Campo& c : atual->campos)
            if (c.def == def)
                throw erroTx2(n, chave,
                    QStringLiteral("a chave %1 se repete no bloco (primeira na linha %2).").arg(chave).arg(c.linha));
        atual->campos.push_back({ def, chave, t.mid(igual + 1).trimmed(), n });
    }
    if (!r.evento)
        throw erroTx2(n, {}, QStringLiteral("o texto está vazio."));
    if (!fechado) {
        const BlocoTx2* b = pilha.back();
        throw erroTx2(
            b->linha, b->nome, QStringLiteral("o bloco INCLUIR%1 não foi fechado (falta SALVAR%1).").arg(b->nome));
    }
    return r;
}

QString valorNormalizado(const Campo& c)
{
    QString v = c.valor;
    switch (c.def->tipo) {
    case TipoValor::Texto:
    case TipoValor::Obsoleto:
        break;
    case TipoValor::Data: {
        static const QRegularExpression br(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
        const auto m = br.match(v);
        if (m.hasMatch())
            v = m.captured(3) + u'-' + m.captured(2) + u'-' + m.captured(1);
        break;
    }
    case TipoValor::Decimal: {
        v.replace(u',', u'.');
        static const QRegularExpression num(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
        if (num.match(v).hasMatch() && v.contains(u'.')) {
            while (v.endsWith(u'0'))
                v.chop(1);
            if (v.endsWith(u'.'))
                v.chop(1);
        }
        break;
    }
    case TipoValor::Documento:
        v = Geral::NormalizaCNPJ(v);
        break;
    }
    return v;
}

struct No {
    QString nome;
    QString valor;
    bool folha = false;
    int ordem = 0;
    int linha = 0;
    QString chave;
    std::vector<std::unique_ptr<No>> filhos;

    bool vazio() const
    {
        if (folha)
            return valor.isEmpty();
        return std::all_of(filhos.begin(), filhos.end(), [](const auto& f) { return f->vazio(); });
    }
};

struct Montador {
    const DefinicaoEvento& d;

    // The node at `rel` below `base` (whose path is `caminhoBase`); the last
    // part is created anew when `novo`.
    No* garante(No* base, const QString& caminhoBase, const QString& rel, bool novo, int linha, const QString& chave)
    {
        const QStringList partes = rel.split(u'/', Qt::SkipEmptyParts);
        QString caminho = caminhoBase;
        No* no = base;
        for (int i = 0; i < partes.size(); ++i) {
            caminho = caminho.isEmpty() ? partes[i] : caminho + u'/' + partes[i];
            No* achado = nullptr;
            if (!(novo && i == partes.size() - 1))
                for (const auto& f : no->filhos)
                    if (!f->folha && f->nome == partes[i])
                        achado = f.get();
            if (!achado) {
                auto f = std::make_unique<No>();
                f->nome = partes[i];
                f->ordem = d.ordem(caminho);
                f->linha = linha;
                f->chave = chave;
                achado = f.get();
                no->filhos.push_back(std::move(f));
            }
            no = achado;
        }
        return no;
    }

    void preenche(No* no, const QString& caminho, const BlocoTx2& b)
    {
        for (const Campo& c : b.campos) {
            if (c.def->tipo == TipoValor::Obsoleto || c.def->caminho.isEmpty())
                continue;
            const QString v = valorNormalizado(c);
            if (v.isEmpty())
                continue; // an empty value leaves its element out
            const QString rel = caminho.isEmpty() ? c.def->caminho : c.def->caminho.mid(caminho.size() + 1);
            const int barra = rel.lastIndexOf(u'/');
            No* pai = barra < 0 ? no : garante(no, caminho, rel.left(barra), false, c.linha, c.chave);
            auto f = std::make_unique<No>();
            f->nome = barra < 0 ? rel : rel.mid(barra + 1);
            f->valor = v;
            f->folha = true;
            f->ordem = d.ordem(c.def->caminho);
            f->linha = c.linha;
            f->chave = c.chave;
            pai->filhos.push_back(std::move(f));
        }
        for (const auto& filho : b.filhos) {
            const QString rel = caminho.isEmpty() ? filho->def->caminho : filho->def->caminho.mid(caminho.size() + 1);
            No* n = garante(no, caminho, rel, true, filho->linha, QStringLiteral("INCLUIR") + filho->nome);
            preenche(n, filho->def->caminho, *filho);
        }
    }
};

struct Origem {
    int linha = 0;
    QString chave;
};

void emite(xmlNodePtr pai, xmlNsPtr ns, No& no, QHash<const xmlNode*, Origem>& origens)
{
    std::stable_sort(
        no.filhos.begin(), no.filhos.end(), [](const auto& a, const auto& b) { return a->ordem < b->ordem; });
    for (const auto& f : no.filhos) {
        if (f->vazio())
            continue; // the schemas refuse empty elements
        const QByteArray nome = f->nome.toUtf8();
        xmlNodePtr x;
        if (f->folha) {
            const QByteArray v = f->valor.toUtf8();
            x = xmlNewTextChild(pai, ns, BAD_CAST nome.constData(), BAD_CAST v.constData());
        } else {
            x = xmlNewChild(pai, ns, BAD_CAST nome.constData(), nullptr);
            emite(x, ns, *f, origens);
        }
        origens.insert(x, { f->linha, f->chave });
    }
}

QString campoDe(const Campo* c)
{
    return c ? c->valor : QString();
}

const Campo* campoRaiz(const BlocoTx2& b, const QString& caminho)
{
    for (const Campo& c : b.campos)
        if (c.def->caminho == caminho)
            return &c;
    return nullptr;
}

} // namespace

QString geraIdEvento(int tpInsc, const QString& nrInsc, const QDateTime& quando, std::optional<int> sequencia)
{
    // The number as the event informs it in ideEmpregador (a CNPJ's root or
    // the whole CNPJ, a CPF), completed with zeros.
    const QString insc = nrInsc.leftJustified(14, u'0', true);
    const QString ts = quando.toString(QStringLiteral("yyyyMMddHHmmss"));
    if (sequencia) {
        if (*sequencia < 1 || *sequencia > 99999)
            throw ErroESocial(QStringLiteral("Sequência do identificador do evento inválida: %1.").arg(*sequencia));
        return QStringLiteral("ID%1%2%3%4").arg(tpInsc).arg(insc, ts).arg(*sequencia, 5, 10, QChar(u'0'));
    }
    static std::mutex mutex;
    static QHash<QString, std::pair<QString, int>> sequencias;
    int seq = 1;
    {
        std::lock_guard lock(mutex);
        auto& s = sequencias[QString::number(tpInsc) + insc];
        if (s.first == ts)
            seq = ++s.second;
        else
            s = { ts, 1 };
    }
    if (seq > 99999)
        throw ErroESocial(QStringLiteral("Limite de eventos do mesmo empregador no mesmo segundo atingido."));
    return QStringLiteral("ID%1%2%3%4").arg(tpInsc).arg(insc, ts).arg(seq, 5, 10, QChar(u'0'));
}

EventoGerado geraEvento(const QString& tx2, const Leiaute& l, const QString& pastaEsquemas,
    const std::function<QDateTime()>& agora, std::optional<int> sequencia)
{
    iniciaXml();
    const Leitura lido = le(tx2);
    const DefinicaoEvento& d = *lido.evento;

    No raizEvento;
    raizEvento.nome = d.elemento;
    Montador m { d };
    m.preenche(&raizEvento, QString(), *lido.raiz);

    const Campo* tp = campoRaiz(*lido.raiz, QStringLiteral("ideEmpregador/tpInsc"));
    const Campo* nr = campoRaiz(*lido.raiz, QStringLiteral("ideEmpregador/nrInsc"));
    const QString nrInsc = nr ? valorNormalizado(*nr) : QString();
    EventoGerado r;
    r.tipo = d.tipo;
    r.tpAmb = campoDe(campoRaiz(*lido.raiz, QStringLiteral("ideEvento/tpAmb")));
    r.id = geraIdEvento(campoDe(tp).toInt(), nrInsc, agora ? agora() : QDateTime::currentDateTime(), sequencia);

    DocXml doc(xmlNewDoc(BAD_CAST "1.0"));
    xmlNodePtr eSocial = xmlNewNode(nullptr, BAD_CAST "eSocial");
    const QByteArray ns = l.namespaceEvento(d.elemento).toUtf8();
    xmlNsPtr nsp = xmlNewNs(eSocial, BAD_CAST ns.constData(), nullptr);
    xmlSetNs(eSocial, nsp);
    xmlDocSetRootElement(doc.get(), eSocial);
    const QByteArray elemento = d.elemento.toUtf8();
    xmlNodePtr evt = xmlNewChild(eSocial, nsp, BAD_CAST elemento.constData(), nullptr);
    const QByteArray id = r.id.toUtf8();
    xmlNewProp(evt, BAD_CAST "Id", BAD_CAST id.constData());
    QHash<const xmlNode*, Origem> origens;
    origens.insert(eSocial, { lido.raiz->linha, QStringLiteral("INCLUIR") + d.tipo });
    origens.insert(evt, { lido.raiz->linha, QStringLiteral("INCLUIR") + d.tipo });
    emite(evt, nsp, raizEvento, origens);

    const QString arquivo = QDir(pastaEsquemas).filePath(l.pasta + u'/' + d.arquivoEsquema);
    QList<ErroValidacao> erros = valida(esquema(arquivo), doc.get());
    // The signature is added when the event is signed.
    erros.removeIf([eSocial](const ErroValidacao& e) {
        return e.no == eSocial && e.mensagem.contains(QStringLiteral("xmldsig#}Signature"));
    });
    if (!erros.isEmpty()) {
        QStringList detalhes;
        for (const ErroValidacao& e : erros) {
            const Origem o = origens.value(e.no);
            detalhes << QStringLiteral("%1 (linha %2): %3")
                            .arg(o.chave.isEmpty() ? QStringLiteral("?") : o.chave)
                            .arg(o.linha)
                            .arg(e.mensagem);
        }
        const Origem o = origens.value(erros.first().no);
        ErroESocial ex(QStringLiteral("O evento %1 não atende ao esquema do leiaute %2: campo %3 (linha %4 do TX2): %5")
                           .arg(d.leiaute, l.nome, o.chave.isEmpty() ? QStringLiteral("?") : o.chave)
                           .arg(o.linha)
                           .arg(erros.first().mensagem),
            detalhes.join(u'\n'));
        ex.linha = o.linha;
        ex.chave = o.chave;
        ex.ocorrencias = detalhes;
        throw ex;
    }
    r.xml = serializa(doc.get());
    return r;
}

} // namespace zk::esocial
