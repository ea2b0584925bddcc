/*
 * Turns the rows of ANEXO_IV_DEC3048 into a check tree of groups, codes and items, and the checked
 * nodes into text lines and item numbers to store. arvore builds the nodes, marcados restores the
 * ticks from stored numbers, and compoe writes a line per ticked node through linhaDoNo. The years
 * in a line come from the fixed table of tabelaAnos, not from the database row. anosDoTexto reads
 * them back, so it and linhaDoNo must agree on the "===>" mark and on where the digits stand after
 * it.
 */
#include "ltcat_ppp/AnexoIV.h"

#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QHash>
#include <QRegularExpression>
#include <functional>

namespace AnexoIV {

const QList<Anos>& tabelaAnos()
{
    // Built on the first call and kept for the run; callers share this one list by reference.
    static const QList<Anos> t = [] {
        const QList<std::pair<const char*, int>> linhas {
            { "1.0.0 - AGENTES QUÍMICOS", 0 },
            { "1.0.1 - ARSÊNIO E SEUS COMPOSTOS", 25 },
            { "1.0.2 - ASBESTOS", 20 },
            { "1.0.3 - BENZENO E SEUS COMPOSTOS TÓXICOS", 25 },
            { "1.0.4 - BERÍLIO E SEUS COMPOSTOS TÓXICOS", 25 },
            { "1.0.5 - BROMO E SEUS COMPOSTOS TÓXICOS", 25 },
            { "1.0.6 - CÁDMIO E SEUS COMPOSTOS TÓXICOS", 25 },
            { "1.0.7 - CARVÃO MINERAL E SEUS DERIVADOS", 25 },
            { "1.0.8 - CHUMBO E SEUS COMPOSTOS TÓXICOS", 25 },
            { "1.0.9 - CLORO E SEUS COMPOSTOS TÓXICOS", 25 },
            { "1.0.10 - CROMO E SEUS COMPOSTOS TÓXICOS", 25 },
            { "1.0.11 - DISSULFETO DE CARBONO", 25 },
            { "1.0.12 - FÓSFORO E SEUS COMPOSTOS TÓXICOS", 25 },
            { "1.0.13 - IODO", 25 },
            { "1.0.14 - MANGANÊS E SEUS COMPOSTOS", 25 },
            { "1.0.15 - MERCÚRIO E SEUS COMPOSTOS", 25 },
            { "1.0.16 - NÍQUEL E SEUS COMPOSTOS TÓXICOS", 25 },
            { "1.0.17 - PETRÓLEO, XISTO BETUMINOSO, GÁS NATURAL E SEUS DERIVADOS", 25 },
            { "1.0.18 - SÍLICA LIVRE", 25 },
            { "1.0.19 - OUTRAS SUBSTÂNCIAS QUÍMICAS", 25 },
            { "2.0.0 - AGENTES FÍSICOS", 0 },
            { "2.0.1 - RUÍDO", 25 },
            { "2.0.2 - VIBRAÇÕES", 25 },
            { "2.0.3 - RADIAÇÕES IONIZANTES", 25 },
            { "2.0.4 - TEMPERATURAS ANORMAIS", 25 },
            { "2.0.5 - PRESSÃO ATMOSFÉRICA ANORMAL", 25 },
            { "3.0.0 - AGENTES BIOLÓGICOS", 0 },
            { "3.0.1 - MICROORGANISMOS E PARASITAS INFECTO-CONTAGIOSOS VIVOS E SUAS TOXINAS (Redação dada pelo "
              "Decreto nº 4.882, de 2003)",
                25 },
            { "4.0.0 - ASSOCIAÇÃO DE AGENTES (Redação dada pelo Decreto nº 4.882, de 2003)", 0 },
            { "4.0.1 - FÍSICOS, QUÍMICOS E BIOLÓGICOS", 20 },
            { "4.0.2 - FÍSICOS, QUÍMICOS E BIOLÓGICOS", 15 },
        };
        QList<Anos> r;
        for (const auto& [item, anos] : linhas) {
            const QString texto = QString::fromUtf8(item);
            // The code is what stands before the first " - ": "1.0.10 - CROMO E SEUS COMPOSTOS
            // TÓXICOS" gives "1.0.10". The whole text is kept as well, because linhaDoNo compares
            // against it.
            r.append({ texto.section(QStringLiteral(" - "), 0, 0), texto, anos });
        }
        return r;
    }();
    return t;
}

int vagasDoCodigo(const QString& codigo)
{
    static const QList<std::pair<const char*, int>> vagas { { "1.0.1", 7 }, { "1.0.2", 4 }, { "1.0.3", 7 },
        { "1.0.4", 6 }, { "1.0.5", 1 }, { "1.0.6", 6 }, { "1.0.7", 4 }, { "1.0.8", 12 }, { "1.0.9", 6 },
        { "1.0.10", 5 }, { "1.0.11", 4 }, { "1.0.12", 3 }, { "1.0.13", 1 }, { "1.0.14", 7 }, { "1.0.15", 13 },
        { "1.0.16", 3 }, { "1.0.17", 2 }, { "1.0.18", 8 }, { "1.0.19", 13 }, { "2.0.1", 1 }, { "2.0.2", 1 },
        { "2.0.3", 7 }, { "2.0.4", 1 }, { "2.0.5", 3 }, { "3.0.1", 7 }, { "4.0.1", 1 }, { "4.0.2", 1 } };
    // The whole code must match, so "1.0.1" never takes the slots of "1.0.10". Headings such as
    // "1.0.0" are not listed and give 0.
    for (const auto& [c, n] : vagas)
        if (codigo == QLatin1String(c))
            return n;
    return 0;
}

QString textoGrupo(const QString& codigo, const QString& agente, const QString& descricao, int item)
{
    return codigo + QStringLiteral(" - ") + agente + QStringLiteral(" - ") + descricao + QString::fromUtf16(kSeparador)
        + QString::number(item);
}

QString textoCodigo(const QString& codigo, const QString& agente, int item)
{
    return codigo + QStringLiteral(" - ") + agente + QString::fromUtf16(kSeparador) + QString::number(item);
}

QString textoItem(const QString& descricao, int item)
{
    return descricao + QString::fromUtf16(kSeparador) + QString::number(item);
}

QString prefixo(const QString& textoNo)
{
    const qsizetype p = textoNo.indexOf(QStringLiteral("...."));
    // The six spaces that kSeparador puts before its full stops stay at the end of the result, so
    // a caller that compares it must trim first.
    return p < 0 ? textoNo : textoNo.left(p);
}

int numeroDoNo(const QString& textoNo)
{
    const qsizetype p = textoNo.indexOf(QStringLiteral("....."));
    if (p < 0)
        return 0;
    return textoNo.mid(p + 5, 15).trimmed().toInt();
}

QString linhaDoNo(const QString& textoNo)
{
    const QString pre = prefixo(textoNo);
    const QString aparado = pre.trimmed();
    bool codigo = false;
    // Six characters hold the longest codes, such as "1.0.19"; for a shorter one the trim drops
    // the space after it, "1.0.1 " becoming "1.0.1".
    const QString inicio = pre.left(6).trimmed();
    for (const Anos& a : tabelaAnos()) {
        // Only a code node's full text equals a table entry with years. "1.0.2 - ASBESTOS" is
        // written with " ===> 20 anos." after it; if the agent name in the database differs from
        // the table's, the line carries no years.
        if (a.item == aparado && a.anos > 0)
            return pre + QStringLiteral(" ===> ") + QString::number(a.anos) + QStringLiteral(" anos.");
        if (a.codigo == inicio)
            codigo = true;
    }
    // Text that starts with a known code, a group heading included, stays at the left margin; an
    // item's description is indented by seven spaces.
    return codigo ? pre : QStringLiteral("       ") + pre;
}

int anosDoTexto(const QString& texto)
{
    // Either character ends a line; a "\r\n" pair only adds an empty piece, which has no mark and
    // is passed over.
    static const QRegularExpression fimDeLinha(QStringLiteral("[\r\n]"));
    int menor = 0;
    for (const QString& linha : texto.split(fimDeLinha)) {
        const qsizetype p = linha.indexOf(QStringLiteral("===>"));
        if (p < 0)
            continue;
        bool ok = false;
        // For " ===> 25 anos." the four characters are " 25 ", which trim to 25. A second line
        // giving 20 would then lower the result to 20.
        const int anos = linha.mid(p + 4, 4).trimmed().toInt(&ok);
        if (ok && anos > 0 && (menor == 0 || anos < menor))
            menor = anos;
    }
    return menor;
}

QList<No> arvore(zk::data::Connection& c)
{
    QList<No> nos;
    // grupos and codigos hold positions in nos, used as parent indexes until the final reordering;
    // usados counts the item nodes made for each code.
    QHash<QChar, int> grupos;
    QHash<QString, int> codigos;
    QHash<QString, int> usados;
    const auto linhas = zk::data::Sql::rows(c,
        QStringLiteral("SELECT CODIGO, AGENTE_NOCIVO, TEMPO_EXPOSICAO, DESCRICAO, ITEM_PESQ FROM ANEXO_IV_DEC3048 "
                       "ORDER BY ORDEM"));
    for (const auto& l : linhas) {
        const QString codigo = l.value(0).toString().trimmed();
        const QString agente = l.value(1).toString();
        const QString descricao = l.value(3).toString();
        const int item = l.value(4).toInt();
        const QChar letra = codigo.isEmpty() ? QChar() : codigo.at(0);
        if (l.value(2).toInt() <= 0) {
            // A row without exposure time, NULL included, is a heading. The first one for each of
            // the letters 1 to 4 becomes the group node and later ones are dropped.
            if (QStringLiteral("1234").contains(letra) && !letra.isNull() && !grupos.contains(letra)) {
                grupos.insert(letra, int(nos.size()));
                nos.append({ No::Tipo::Grupo, textoGrupo(codigo, agente, descricao, item), item, -1 });
            }
            continue;
        }
        const int vagas = vagasDoCodigo(codigo);
        // A code row is kept only when its group node already exists, so ORDEM must place the
        // heading before its codes.
        if (vagas == 0 || !grupos.contains(letra))
            continue;
        if (!codigos.contains(codigo)) {
            codigos.insert(codigo, int(nos.size()));
            // The code node takes the number of its first row, and the same row then makes the
            // first item node; that is why the two share a number.
            nos.append({ No::Tipo::Codigo, textoCodigo(codigo, agente, item), item, grupos.value(letra) });
        }
        // Rows beyond the slots are left out: "1.0.2" has 4, so its fifth row makes no node.
        if (usados.value(codigo) < vagas) {
            usados[codigo] += 1;
            nos.append({ No::Tipo::Item, textoItem(descricao, item), item, codigos.value(codigo) });
        }
    }
    // Children follow their parent in tree order.
    QList<No> ordenados;
    // Maps a position in nos to the position in ordenados, since moving the nodes would otherwise
    // leave the parent indexes pointing at the wrong ones.
    QList<int> novo(nos.size(), -1);
    std::function<void(int)> poe = [&](int i) {
        novo[i] = int(ordenados.size());
        No n = nos[i];
        // The parent has been placed before its children are visited, so its new position is
        // already known here.
        n.pai = n.pai < 0 ? -1 : novo[n.pai];
        ordenados.append(n);
        for (int j = 0; j < nos.size(); ++j)
            if (nos[j].pai == i)
                poe(j);
    };
    for (int i = 0; i < nos.size(); ++i)
        if (nos[i].pai < 0)
            poe(i);
    return ordenados;
}

QList<bool> marcados(const QList<No>& nos, const QList<int>& selecao)
{
    QList<bool> r;
    for (const No& n : nos)
        r.append(selecao.contains(n.item));
    return r;
}

Composicao compoe(const QList<No>& nos, const QList<bool>& marcados)
{
    Composicao r;
    // Stops at the shorter list, so nodes without a matching tick count as unchecked.
    for (int i = 0; i < nos.size() && i < marcados.size(); ++i) {
        if (!marcados[i])
            continue;
        r.texto += linhaDoNo(nos[i].texto) + u'\r';
        // A ticked code node and its first item, both numbered 7 for instance, give two lines of
        // text but a single 7 to store.
        if (!r.itens.contains(nos[i].item))
            r.itens.append(nos[i].item);
    }
    return r;
}

} // namespace AnexoIV
