#include "ltcat_ppp/Ppp.h"

#include <algorithm>

namespace Ppp {

QString cnae(const QString& armazenado)
{
    const QString c = armazenado.trimmed();
    // Characters 1-2, 3-4, 5 and 6-7 with their separators, as far as they go.
    static const int cortes[][2] = { { 0, 2 }, { 2, 2 }, { 4, 1 }, { 5, 2 } };
    static const QChar separadores[] = { u'.', u'-', u'-' };
    QString r;
    for (int i = 0; i < 4 && cortes[i][0] < c.size(); ++i) {
        if (i > 0)
            r += separadores[i - 1];
        r += c.mid(cortes[i][0], cortes[i][1]);
    }
    return r;
}

QString ctps(const QString& numero, const QString& serie, const QString& uf)
{
    return numero.trimmed() + u'/' + serie.trimmed() + u'-' + uf.trimmed();
}

QString revezamento(const QString& armazenado)
{
    return armazenado.trimmed().isEmpty() ? QStringLiteral("N/A") : armazenado;
}

QString periodo(const QDate& inicio, const QDate& fim)
{
    const auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    return data(inicio) + QStringLiteral(" a ") + data(fim);
}

QList<Item> itens(const QDate& admissao, const QList<Ficha>& fichas)
{
    QList<Ficha> f;
    for (const Ficha& x : fichas)
        if (x.tipoExame.size() == 1 && x.tipoExame.at(0) >= u'0' && x.tipoExame.at(0) <= u'4')
            f << x;
    std::stable_sort(f.begin(), f.end(), [](const Ficha& a, const Ficha& b) { return a.data < b.data; });
    QList<Item> r;
    QDate inicio = admissao;
    if (!f.isEmpty() && f.first().tipoExame == u"0" && f.first().data.isValid()
        && (!admissao.isValid() || f.first().data < admissao))
        inicio = f.first().data;
    for (int i = 0; i < f.size(); ++i) {
        const Ficha& ultima = f.at(i);
        const bool fechaGrupo
            = i + 1 == f.size() || f.at(i + 1).idSetor != ultima.idSetor || f.at(i + 1).idFuncao != ultima.idFuncao;
        if (!fechaGrupo)
            continue;
        if (ultima.tipoExame == u"0" && ultima.data > inicio)
            inicio = ultima.data;
        QDate fim = ultima.data;
        if (i + 1 == f.size() && ultima.tipoExame != u"4")
            fim = QDate();
        r.append({ int(r.size()) + 1, ultima.idSetor, ultima.idFuncao, inicio, fim });
        inicio = fim;
    }
    return r;
}

} // namespace Ppp
