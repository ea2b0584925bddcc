/*
 * Pads, cuts, filters, capitalises, rounds and compares text and numbers, each function working
 * from its arguments and returning a new value. Three accent treatments live side by side and give
 * different results: RemoveAcentos follows Unicode decompositions down to ASCII,
 * TrocaCaracterEspecial applies a fixed letter table, and ChaveColacao strips combining marks to
 * build a sort key. ComparaTexto and MenorTexto rest on that key, while the council and document
 * texts go through JuntaPartes. TamanhoFormatado and Ret_Numero read the default QLocale, so the
 * process locale has to be set before they are used.
 */
#include "core/GeralTextos.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Geral {

namespace {

// Limited to ASCII on purpose of the range test: QChar::isDigit() would also accept digits of
// other scripts, and soNumeros, SoExisteNumero and Ret_Numero would then let them through.
bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Accent table of the eSocial text cleaner; ê, ë, î, ï, û and their capitals
// are deliberately absent.
QChar trocaAcento(QChar c)
{
    switch (c.unicode()) {
    case u'á':
    case u'à':
    case u'ã':
    case u'â':
    case u'ä':
        return u'a';
    case u'Á':
    case u'À':
    case u'Ã':
    case u'Â':
    case u'Ä':
        return u'A';
    case u'é':
    case u'è':
        return u'e';
    case u'É':
    case u'È':
        return u'E';
    case u'í':
    case u'ì':
        return u'i';
    case u'Í':
    case u'Ì':
        return u'I';
    case u'ó':
    case u'ò':
    case u'ö':
    case u'õ':
    case u'ô':
        return u'o';
    case u'Ó':
    case u'Ò':
    case u'Ö':
    case u'Õ':
    case u'Ô':
        return u'O';
    case u'ú':
    case u'ù':
    case u'ü':
        return u'u';
    case u'Ú':
    case u'Ù':
    case u'Ü':
        return u'U';
    case u'ç':
        return u'c';
    case u'Ç':
        return u'C';
    case u'ñ':
        return u'n';
    case u'Ñ':
        return u'N';
    // Letters outside the table pass unchanged, so "ê" stays "ê" and the result is not guaranteed
    // to be ASCII.
    default:
        return c;
    }
}

// Tested after the accent table has been applied. Full stop, hyphen, apostrophe, underscore and
// blank are not listed, so they survive the removal.
const QString& listaRemocao()
{
    static const QString lista = QStringLiteral("/<>!@#$%¨&*()+={}[]?;:,|*\"~^´`¨æÆø£Øƒªº¿®½¼ßµþýÝ");
    return lista;
}

const QString& letrasAcentuadas()
{
    static const QString lista = QStringLiteral("áéíóúÁÉÍÓÚàèìòùÀÈÌÒÙäëïöüÄËÏÖÜãõÃÕâêîôûÂÊÎÔÛçÇñÑ");
    return lista;
}

// The ASCII base letter of a Latin letter with diacritics, or 0.
char16_t baseAscii(QChar c)
{
    // Goes down one decomposition step at a time, because a letter with two marks needs several:
    // "ế" gives "ê", which gives "e". Superscript and no-break forms are followed too, so "º"
    // becomes "o" and a no-break space becomes a blank. A letter with no decomposition, such as
    // "ø", ends with 0.
    QChar atual = c;
    for (int i = 0; i < 4; ++i) {
        const QChar::Decomposition tag = atual.decompositionTag();
        if (tag != QChar::Canonical && tag != QChar::NoBreak && tag != QChar::Super && tag != QChar::Sub)
            return 0;
        const QString d = atual.decomposition();
        if (d.isEmpty())
            return 0;
        // Only the first character is followed; the mark that comes after it is what gets dropped.
        atual = d.at(0);
        if (atual.unicode() < 128)
            return atual.unicode();
    }
    return 0;
}

QString formataNumeroCurto(double v)
{
    QLocale local;
    // Without this a value of a thousand or more would carry grouping marks, such as "1.023,5" in
    // the Brazilian locale.
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    QString s = local.toString(v, 'f', 2);
    const QString sep = local.decimalPoint();
    if (s.contains(sep)) {
        // Zeros are cut only behind a decimal separator, then the separator itself if nothing is
        // left after it: "1,50" becomes "1,5" and "2,00" becomes "2".
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(sep))
            s.chop(sep.size());
    }
    return s;
}

} // namespace

QString StrZero(qint64 numero, int largura)
{
    return QString::number(numero).rightJustified(largura, u'0');
}

QString Replicante(const QString& texto, int vezes)
{
    // PADLCHAR and PADRCHAR reach this with a count of zero when the text already fills the width,
    // and get nothing to add.
    return vezes > 0 ? texto.repeated(vezes) : QString();
}

QString Padl(const QString& texto, int largura)
{
    // left() returns the whole string for a negative count, so without this test a negative width
    // would give the text uncut.
    if (largura <= 0)
        return {};
    return texto.left(largura).leftJustified(largura, u' ');
}

// The fill is repeated once per missing character, so the width comes out exact only with a
// one-character fill. An empty text stays empty instead of becoming a run of fill.
QString PADLCHAR(const QString& texto, const QString& preenchimento, int largura)
{
    if (texto.isEmpty() || largura <= 0)
        return {};
    const QString cortado = texto.left(largura);
    return cortado + Replicante(preenchimento, largura - static_cast<int>(cortado.size()));
}

// The cut keeps the left end even though the fill goes in front: ("123456", "0", 4) gives "1234",
// not "3456".
QString PADRCHAR(const QString& texto, const QString& preenchimento, int largura)
{
    if (texto.isEmpty() || largura <= 0)
        return {};
    const QString cortado = texto.left(largura);
    return Replicante(preenchimento, largura - static_cast<int>(cortado.size())) + cortado;
}

QString DeletaUltimosCaracteres(const QString& texto, int quantidade)
{
    if (quantidade <= 0)
        return texto;
    // chopped() requires a count within the length, so larger counts are answered before it is
    // called.
    return quantidade >= texto.size() ? QString() : texto.chopped(quantidade);
}

QString Maiuscula(const QString& texto)
{
    return texto.toUpper();
}

QString Minuscula(const QString& texto)
{
    return texto.toLower();
}

// Lowers everything, raises the first letter and each letter after a blank, then puts the
// connectives back in lower case: "MARIA DOS SANTOS" becomes "Maria Dos Santos" and then "Maria
// dos Santos". Only a blank starts a word, so a letter after a hyphen stays small.
QString PrimeiraLetraMaiuscula(const QString& texto, bool semAcentos)
{
    static const char* const conectivos[] = { " da ", " de ", " do ", " das ", " dos ", " e ", " a ", " os ", " as ",
        " aos ", " ao ", " no ", " na ", " nos ", " nas " };
    QString r = texto.toLower();
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (i == 0 || r.at(i - 1) == u' ')
            r[i] = r.at(i).toUpper();
    }
    // Each connective is searched with its blanks on both sides, which keeps "Daniel" intact; a
    // connective that opens or closes the text keeps its capital.
    for (const char* c : conectivos) {
        const QString palavra = QString::fromLatin1(c);
        r.replace(palavra, palavra, Qt::CaseInsensitive);
    }
    return semAcentos ? RemoveAcentos(r) : r;
}

QString PrimeiraLetraMaiusculaData(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    const QString t = texto.left(1).toUpper() + texto.mid(1).toLower();
    const qsizetype hifen = t.indexOf(u'-');
    if (hifen < 0)
        return t;
    // The part before the first hyphen keeps its accents. The two characters behind it are
    // capitalised as one word, and the rest passes through PrimeiraLetraMaiuscula only to lose its
    // accents, its new capitals being lowered again.
    return t.left(hifen) + u'-' + PrimeiraLetraMaiuscula(t.mid(hifen + 1, 2), true)
        + PrimeiraLetraMaiuscula(t.mid(hifen + 3), true).toLower();
}

QString soNumeros(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        if (ehDigito(c))
            r.append(c);
    }
    return r;
}

QString LimpaDigitos(const QString& texto)
{
    return soNumeros(texto);
}

// Expects precomposed letters: a combining mark stored as a character of its own has no ASCII
// base, so "a" followed by a separate tilde gives "a?".
QString RemoveAcentos(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.unicode() < 128) {
            r.append(c);
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i; // one character, one "?"
        const char16_t base = baseAscii(c);
        r.append(base ? QChar(base) : QChar(u'?'));
    }
    return r;
}

QString TrocaCaracterEspecial(const QString& texto, bool remove)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const QChar t = trocaAcento(c);
        // The list is checked against the replaced letter, so with remove set "Ação/Nº" gives
        // "AcaoN": the accented letters are converted and kept, while "/" and "º" are dropped.
        if (remove && listaRemocao().contains(t))
            continue;
        r.append(t);
    }
    return r;
}

// Characters that do not qualify are dropped without a blank in their place, so "Ana-Maria"
// becomes "AnaMaria".
QString SoLetrasAcentosEEspacos(const QString& texto)
{
    static const QString maiusculas = letrasAcentuadas().toUpper();
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const bool ascii = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u' ';
        if (ascii || letrasAcentuadas().contains(c) || maiusculas.contains(c.toUpper()))
            r.append(c);
    }
    return r;
}

QString Remove_CRLF(const QString& texto)
{
    QString r = texto;
    r.remove(u'\r');
    r.remove(u'\n');
    return r;
}

QString TrocaVirgulaPorPonto(const QString& texto)
{
    QString r = texto;
    return r.replace(u',', u'.');
}

QString TrocaEspacoPorTraco(const QString& texto)
{
    QString r = texto;
    return r.replace(u' ', u'_');
}

QString RetiraVirgulaInicio(const QString& texto)
{
    // Outer blanks go first so that a comma behind them is found. A blank after the commas stays:
    // ", A" gives " A".
    const QString t = texto.trimmed();
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == u',')
        ++i;
    return t.mid(i);
}

QString SearchAndReplace(const QString& texto, const QString& antigo, const QString& novo)
{
    // An empty search text matches at every position, so the loop below would never run out of
    // occurrences.
    if (antigo.isEmpty())
        return texto;
    QString r = texto;
    if (novo.contains(antigo))
        return r.replace(antigo, novo);
    // Text before the first occurrence holds none, so a new occurrence can
    // start at most |antigo| - 1 characters before the replaced one.
    qsizetype pos = r.indexOf(antigo);
    // Searching again from slightly before the replaced spot catches occurrences formed with the
    // text in front. With ",," replaced by ",", "a,,,b" becomes "a,,b" and then "a,b".
    while (pos >= 0) {
        r.replace(pos, antigo.size(), novo);
        pos = r.indexOf(antigo, std::max<qsizetype>(0, pos - antigo.size() + 1));
    }
    return r;
}

// Both marks are taken at their first occurrence in the whole text. For "a[b]c" the marks are at 1
// and 3 and the result is "b". An end mark that starts before the opening mark is over gives an
// empty result, as does using the same mark for both.
QString ExtractText(const QString& texto, const QString& marcaInicio, const QString& marcaFim)
{
    const qsizetype inicio = texto.indexOf(marcaInicio);
    const qsizetype fim = texto.indexOf(marcaFim);
    if (inicio < 0 || fim < 0)
        return {};
    const qsizetype de = inicio + marcaInicio.size();
    if (fim < de)
        return {};
    return texto.mid(de, fim - de);
}

bool SoExisteNumero(const QString& texto)
{
    for (const QChar c : texto) {
        if (!ehDigito(c))
            return false;
    }
    return true;
}

bool SoExisteCaractereX(const QString& texto, QChar x)
{
    for (const QChar c : texto) {
        if (c != x)
            return false;
    }
    return true;
}

bool ChecaEstado(const QString& uf)
{
    static const QString estados = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");
    if (uf.isEmpty())
        return true;
    const QString u = uf.toUpper();
    // Only an occurrence at the start of a two-letter code counts.
    for (qsizetype p = estados.indexOf(u); p >= 0; p = estados.indexOf(u, p + 1)) {
        // "PM" is found at position 1, across SP and MG, and is refused; "MG" is found at 2 and
        // accepted.
        if (p % 2 == 0)
            return true;
    }
    return false;
}

bool LocalizaArray(const QStringList& lista, const QString& texto)
{
    return lista.contains(texto);
}

int PosicaoArray(const QStringList& lista, const QString& texto)
{
    const qsizetype i = lista.indexOf(texto);
    return i < 0 ? 1000 : static_cast<int>(i);
}

double BRound(double valor, int decimais)
{
    if (!std::isfinite(valor))
        return valor;
    const double p = std::pow(10.0, decimais);
    // 15 significant digits drop the binary noise (2.675 × 100 = 267.4999…).
    const double y = QString::number(valor * p, 'g', 15).toDouble();
    // Truncation goes towards zero, so the fraction keeps the sign of the value and the two tests
    // push halves outwards on both sides: 267.5 becomes 268 and -267.5 becomes -268.
    double r = std::trunc(y);
    const double f = y - r;
    if (f >= 0.5)
        r += 1;
    else if (f <= -0.5)
        r -= 1;
    return r / p;
}

double Arredonda(double valor, int decimais)
{
    return BRound(valor, decimais);
}

double calcprcento(double valor, double percentagem)
{
    // Left unrounded: 2.5 percent of 99.90 is 2.4975, so a caller that needs cents rounds
    // afterwards.
    return valor * (percentagem / 100.0);
}

QString TamanhoFormatado(qint64 bytes)
{
    // The limits are strict: exactly 1024 bytes prints as "1024 bytes", while 1536 prints as "1,5
    // KB" with a decimal comma.
    constexpr qint64 kb = 1024, mb = kb * 1024, gb = mb * 1024;
    if (bytes > gb)
        return formataNumeroCurto(static_cast<double>(bytes) / gb) + QStringLiteral(" GB");
    if (bytes > mb)
        return formataNumeroCurto(static_cast<double>(bytes) / mb) + QStringLiteral(" MB");
    if (bytes > kb)
        return formataNumeroCurto(static_cast<double>(bytes) / kb) + QStringLiteral(" KB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

QChar Ret_Numero(QChar tecla, const QString& textoAtual, bool decimal)
{
    constexpr QChar backspace(u'\b');
    if (tecla == backspace || ehDigito(tecla))
        return tecla;
    if (!decimal)
        return QChar();
    const QString sep = QLocale().decimalPoint();
    const QChar separador = sep.isEmpty() ? QChar(u',') : sep.at(0);
    // A typed full stop stands for the locale's separator, so with a decimal comma it returns ",".
    // The test below then swallows it if the text already has a separator, and swallows other keys
    // too, the minus sign among them.
    if (tecla == u'.')
        tecla = separador;
    if (tecla != separador || textoAtual.contains(separador))
        return QChar();
    return tecla;
}

QString ComOsOutrosCampos(const QString& mensagem, const QStringList& outros)
{
    if (outros.isEmpty())
        return mensagem;
    QStringList antes = outros;
    // The last name is split off so that it can be joined by " e " while the others are joined by
    // commas: A, B and C give "A, B e C".
    const QString ultimo = antes.takeLast();
    return mensagem + QStringLiteral("\n\nPreencha também: ")
        + (antes.isEmpty() ? ultimo : antes.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo)
        + QLatin1Char('.');
}

QString JuntaPartes(const QString& numero, std::initializer_list<std::pair<QString, QString>> partes)
{
    QString r = numero.trimmed();
    if (r.isEmpty())
        return r;
    for (const auto& [separador, parte] : partes) {
        const QString p = parte.trimmed();
        if (!p.isEmpty())
            r += separador + p;
    }
    return r;
}

QString JuntaNaoVazios(const QStringList& partes, const QString& separador)
{
    QStringList l;
    for (const QString& p : partes)
        if (const QString t = p.trimmed(); !t.isEmpty())
            l << t;
    return l.join(separador);
}

QString RegistroConselho(const QString& numero, const QString& uf)
{
    return JuntaPartes(numero, { { QStringLiteral("-"), uf } });
}

// Upper case without accents: the letters as WIN_PTBR compares them.
QString ChaveColacao(const QString& s)
{
    // Plain ASCII has nothing to decompose: only its case is folded, without
    // the cost of a normalisation.
    if (std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return s.toUpper();
    // Canonical decomposition splits "Ç" into "C" and a cedilla mark, and the loop drops the mark.
    // A letter without a decomposition, such as "ø", stays in the key as "Ø".
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (const QChar ch : d) {
        if (ch.category() == QChar::Mark_NonSpacing)
            continue;
        r.append(ch.toUpper());
    }
    return r;
}

int ComparaTexto(const QString& a, const QString& b)
{
    // Besides saving two keys, this is the only way to get zero for equal texts. "Jose" and "José"
    // share a key and are separated by the exact comparison at the end, so a std::map ordered by
    // MenorTextoPortugues keeps them as two entries.
    if (a == b)
        return 0;
    const int c = ChaveColacao(a).compare(ChaveColacao(b));
    if (c != 0)
        return c;
    return a.compare(b);
}

bool MenorTexto(const QString& a, const QString& b)
{
    return ComparaTexto(a, b) < 0;
}

} // namespace Geral
